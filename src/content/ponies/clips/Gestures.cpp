/*
 * Draws the clips of a pony that stays in its place: resting, looking, eating, rejoicing, grieving
 * and being petted. Most start from a still pose or from Breathing, and shape their moves with
 * Hold, Hop and Wave. RiseUp and SitDown add to the body but overwrite the hooves they move, so
 * changes to those hooves have to come after them. Looping clips bring their moves back to the
 * start by the end, while Stumble and StandUp stop in a new posture.
 */
#include "content/ponies/clips/Motions.h"

namespace fw::content::pony::motion {
namespace {

Pose Breathing(float t, float breaths) {
    Pose pose;
    // Stays between -0.01 and 0, so a breath never lifts the body above its rest. Breaths must be
    // a whole number, or the loop will jump.
    pose.Shift.y = -0.005f + 0.005f * Wave(t, breaths, 0.75f);
    pose.Head.x = 1.8f * Wave(t, breaths, 0.4f);
    pose.Tail.y = 9 * Wave(t, breaths);
    return pose;
}

/// Up on the hind legs by `share`, with the front hooves pawing at the air.
void RiseUp(Pose& pose, float share, float paw) {
    // The hips turn back by 14 of the 46 degrees and the head by 28, so the pony folds at the
    // waist and does not stare at the sky. The hind hooves are left alone and stay planted.
    pose.Turn.x -= 46 * share;
    pose.Hips.x += 14 * share;
    pose.Shift += Vector3(0, 0.105f, -0.1f) * share;
    pose.Head.x += 28 * share;
    for (int leg : {kFrontLeft, kFrontRight}) {
        // The side flips the sign, so one hoof strikes up and forward as the other draws back.
        // From half of the rise on, both are fully carried by the body.
        const float stroke = paw * SideOf(leg);
        pose.Hooves[leg] = {Vector3(0, 0.095f + 0.035f * stroke, 0.04f + 0.06f * stroke) * share,
                            (45 - 25 * stroke) * share, SmoothStep(0, 0.5f, share)};
    }
    pose.Shadow = 1 - 0.15f * share;
}

/// Down on the haunches by `share`, with the hind legs stuck out in front.
void SitDown(Pose& pose, float share) {
    // Trunk and hips add up to 44 degrees of lean, and the head gives 30 of them back to keep the
    // face forward.
    pose.Turn.x -= 36 * share;
    pose.Hips.x -= 8 * share;
    pose.Shift += Vector3(0, -0.125f, -0.04f) * share;
    pose.Head.x += 30 * share;
    pose.Tail.x += 62 * share;
    for (int leg : {kHindLeft, kHindRight})
        pose.Hooves[leg] = {Vector3(0.135f * SideOf(leg), 0, 0.21f) * share, -68 * share};
    for (int leg : {kFrontLeft, kFrontRight}) pose.Hooves[leg].Offset.z = 0.05f * share;
}

}  // namespace

Pose Idle(float t) {
    Pose pose = Breathing(t, 1);
    pose.Shift.x = 0.005f * Wave(t, 1);
    pose.Head += Vector3(-2, 4 * Wave(t, 1, 0.1f), 4 * Wave(t, 1));
    // One ear flicks once, the other twice in a row and later, so they never twitch together.
    pose.EarDroop = {0.45f * Hop(t, 0.3f, 0.38f), 0.45f * Hop(t, 0.72f, 0.79f) + 0.3f * Hop(t, 0.79f, 0.85f)};
    pose.Tail = {6 * Hold(t, 0.4f, 0.55f, 0.6f, 0.9f), 12 * Wave(t, 2)};
    return pose;
}

Pose LookAround(float t) {
    Pose pose = Breathing(t, 2);
    // Goes to 1 for a look to the right, then to -1 for one to the left. The two spans overlap
    // from 0.36 to 0.44, so the head swings across without stopping in the middle.
    const float look = Hold(t, 0.03f, 0.16f, 0.3f, 0.44f) - Hold(t, 0.36f, 0.5f, 0.7f, 0.88f);
    pose.Head += Vector3(-5 * std::abs(look), 36 * look, -11 * look);
    pose.Turn.y = 4 * look;
    pose.EarDroop = Vector2(-0.25f * std::abs(look));
    const float paw = Hold(t, 0.48f, 0.56f, 0.72f, 0.8f);
    // About two and a half scrapes fit into the span in which the hoof is up.
    pose.Hooves[kFrontRight] = {Vector3(0, 0.075f, 0.03f + 0.025f * Wave(t, 8)) * paw, 50 * paw};
    return pose;
}

Pose Graze(float t) {
    Pose pose = Breathing(t, 2);
    const float down = Hold(t, 0.04f, 0.26f, 0.66f, 0.88f);
    pose.Turn.x = 13 * down;
    pose.Shift.y -= 0.035f * down;
    // Head and mouth share nine waves to a clip, so the nibbling stays in step.
    pose.Head.x += (34 + 3 * Wave(t, 9)) * down;
    pose.Mouth = down * (0.25f + 0.25f * Wave(t, 9));
    pose.Tail.y = 22 * Wave(t, 3);
    return pose;
}

Pose Cheer(float t) {
    Pose pose;
    // Two hops, the second lower. The crouches below fill the time before, between and after them,
    // so each leap is wound up and caught.
    const float height = 0.17f * Hop(t, 0.13f, 0.39f) + 0.1f * Hop(t, 0.48f, 0.68f);
    const float crouch = Hold(t, 0, 0.09f, 0.09f, 0.14f) + Hop(t, 0.39f, 0.48f) + 0.6f * Hop(t, 0.68f, 0.8f);
    const float glee = Hold(t, 0.06f, 0.16f, 0.72f, 0.86f);
    pose.Shift.y = height - 0.055f * crouch;
    pose.Turn = {-9 * Wave(InverseLerp(0.1f, 0.42f, t), 1), 0,
                 9 * Hop(t, 0.13f, 0.39f) - 9 * Hop(t, 0.48f, 0.68f)};
    pose.Head = {10 * crouch - 13 * glee, 0, pose.Turn.z * 1.3f};
    for (int leg = 0; leg < kLegCount; ++leg) {
        const float kick = IsFront(leg) ? 1 : -1;
        // These offsets are measured from the ground, so they must outgrow the leap for the legs
        // to fold: at the top the body is 0.17 up and the hooves 0.221.
        pose.Hooves[leg] = {Vector3(0.2f * SideOf(leg), 1.3f, 0.5f * kick) * height, -150 * kick * height};
    }
    pose.Tail = Vector2(35, 30 * Wave(t, 4)) * glee;
    pose.Joy = pose.Mouth = glee;
    pose.Shadow = 1 - 1.3f * height;
    return pose;
}

Pose Rear(float t) {
    Pose pose;
    const float up = Hold(t, 0.09f, 0.27f, 0.58f, 0.76f);
    // One dip gathers strength before the rise, the other takes up the landing.
    const float crouch = Hold(t, 0, 0.08f, 0.08f, 0.18f) + Hold(t, 0.7f, 0.78f, 0.78f, 0.92f);
    RiseUp(pose, up, Wave(t, 5));
    pose.Shift.y -= 0.04f * crouch;
    pose.Turn.x += 6 * crouch;
    // Two and a half waves would not close a loop by themselves; they may be used because the rise
    // is 0 at both ends.
    pose.Head += Vector3(9 * crouch - 6 * up, 9 * up * Wave(t, 2.5f), 10 * up * Wave(t, 2.5f, 0.1f));
    pose.EarDroop = Vector2(-0.2f * up);
    pose.Tail = Vector2(25, 30 * Wave(t, 4)) * up;
    pose.Mouth = up;
    pose.Joy = Hold(t, 0.24f, 0.3f, 0.62f, 0.7f);
    return pose;
}

Pose Droop(float t) {
    Pose pose;
    const float low = Hold(t, 0.08f, 0.3f, 0.72f, 0.96f);
    // A short lift of the chest and head before they sink.
    const float sigh = Hold(t, 0, 0.08f, 0.08f, 0.22f);
    pose.Shift.y = -0.03f * low + 0.004f * sigh;
    pose.Turn.x = 5 * low;
    pose.Head = {22 * low - 8 * sigh, 13 * low * Wave(t, 3), 4 * low};
    pose.EarDroop = Vector2(1.15f * low);
    pose.Tail = Vector2(-22, 5 * Wave(t, 2)) * low;
    const float scuff = Hold(t, 0.34f, 0.42f, 0.58f, 0.66f);
    pose.Hooves[kFrontLeft] = {Vector3(0, 0.03f, 0.04f * Wave(t, 6)) * scuff, 35 * scuff};
    // Starts before the body sinks and outlasts it, so the face leads into the gesture and closes
    // it.
    pose.Sorrow = Hold(t, 0, 0.15f, 0.8f, 0.98f);
    return pose;
}

Pose Stumble(float t) {
    Pose pose;
    const float thrown = Hop(t, 0.04f, 0.42f), dazed = SmoothStep(0.4f, 0.55f, t);
    // Reaches 1 at 0.42, just as the throw ends, so the pony lands sitting. It stays there, as the
    // clip plays once.
    SitDown(pose, SmoothStep(0.05f, 0.42f, t));
    const float height = 0.17f * thrown + 0.035f * Hop(t, 0.42f, 0.58f);
    pose.Shift.y += height;
    pose.Turn.x -= 14 * thrown;
    // Has to follow SitDown, which sets the hind hooves anew. The factor 1.35 lifts them further
    // than the body, to 0.23 against 0.17.
    for (HoofPose& hoof : pose.Hooves) hoof.Offset += Vector3(0, 1.35f, 0.5f) * height;
    pose.Head += Vector3(14 * Hop(t, 0, 0.14f) - 18 * thrown, 0, 0) +
                 Vector3(5 * Wave(t, 3), 12 * Wave(t, 3, 0.25f), 13 * Wave(t, 3, 0.1f)) * dazed;
    pose.EarDroop = Vector2(1.1f, 0.5f) * SmoothStep(0, 0.3f, t);
    pose.Sorrow = SmoothStep(0, 0.1f, t) * (1 - 0.3f * dazed);
    pose.Mouth = 0.7f * thrown;
    return pose;
}

Pose Sit(float t) {
    Pose pose = Breathing(t, 1);
    SitDown(pose, 1);
    pose.Head.z = 9 * Wave(t, 1);
    pose.EarDroop = {0.5f, 0.1f};
    // Opposite signs make the two feet waggle against each other.
    for (int leg : {kHindLeft, kHindRight}) pose.Hooves[leg].Curl += 9 * SideOf(leg) * Wave(t, 2);
    return pose;
}

Pose Nuzzle(float t) {
    Pose pose = Breathing(t, 1);
    const float lean = Hold(t, 0, 0.2f, 0.72f, 0.95f);
    pose.Shift += Vector3(0.02f, -0.008f, 0.02f) * lean;
    pose.Head += Vector3(-10 + 6 * Wave(t, 3), 14, -20 + 6 * Wave(t, 3, 0.2f)) * lean;
    pose.EarDroop = Vector2(0.6f * lean);
    pose.Tail = Vector2(15, 24 * Wave(t, 3)) * lean;
    pose.Joy = lean;
    return pose;
}

Pose Wriggle(float t) {
    Pose pose;
    const float bow = Hold(t, 0, 0.18f, 0.72f, 0.94f);
    pose.Shift = Vector3(0, -0.05f, -0.03f) * bow;
    pose.Turn.x = 15 * bow;
    // Hips and tail wag at the same five waves and the mouth at ten, which is one pant for each
    // side.
    pose.Hips = Vector3(0, 13, 6) * (bow * Wave(t, 5));
    pose.Head = Vector3(-24, 0, 8 * Wave(t, 2.5f)) * bow;
    pose.Tail = Vector2(40, 38 * Wave(t, 5)) * bow;
    pose.Joy = bow;
    pose.Mouth = bow * (0.7f + 0.3f * Wave(t, 10));
    return pose;
}

Pose StandUp(float t) {
    Pose pose;
    // Ends fully up with still hooves and the mouth at 0.6, which is where Beg begins; keep the
    // two in step.
    RiseUp(pose, SmoothStep(0.2f, 0.85f, t), 0);
    pose.Shift.y -= 0.04f * Hold(t, 0, 0.18f, 0.18f, 0.4f);
    pose.Mouth = 0.6f * t;
    return pose;
}

Pose Beg(float t) {
    Pose pose = Breathing(t, 1);
    RiseUp(pose, 1, 0.5f * Wave(t, 2));
    pose.Head.z = 10 * Wave(t, 1);
    pose.Tail.y = 28 * Wave(t, 3);
    pose.Mouth = 0.6f;
    return pose;
}

}  // namespace fw::content::pony::motion
