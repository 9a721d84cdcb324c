/*
 * Draws the clips in which the pony is off the ground. Airborne sets the legs and takes away the
 * shadow, and each motion then adds its own body, head and tail. Twirl and TurnBack are laid over
 * Hover and fade out before the end, so that they loop as smoothly as it does.
 */
#include "content/ponies/clips/Motions.h"

namespace fw::content::pony::motion {
namespace {

/// Off the ground. Both pairs of legs are as given and paddle by `paddle`, each leg a little after the last.
Pose Airborne(float t, const HoofPose& front, const HoofPose& hind, float paddle) {
    Pose pose;
    for (int leg = 0; leg < kLegCount; ++leg) {
        // Front legs start at 0 and 0.4 of a round, hind legs at 0.25 and 0.65, so no two paddle
        // together.
        const float late = (IsFront(leg) ? 0 : 0.25f) + (SideOf(leg) > 0 ? 0.4f : 0);
        HoofPose& hoof = pose.Hooves[leg] = IsFront(leg) ? front : hind;
        // Height and reach are a quarter of a round apart, which makes the hoof circle in an oval
        // twice as long as it is high.
        hoof.Offset += Vector3(0, 0.5f * Wave(t, 1, late), Wave(t, 1, late + 0.25f)) * paddle;
        hoof.Carried = 1;
    }
    pose.Shadow = 0;
    return pose;
}

const HoofPose kTucked{{0, 0.1f, 0.025f}, 65};
const HoofPose kDangling{{0, 0.035f, -0.07f}, 40};
const HoofPose kReaching{{0, 0.15f, 0.17f}, -35};
const HoofPose kTrailing{{0, 0.12f, -0.2f}, 80};

}  // namespace

Pose Hover(float t) {
    Pose pose = Airborne(t, kTucked, kDangling, 0.022f);
    pose.Shift.y = 0.07f + 0.025f * Wave(t, 2);
    pose.Turn = {-13 + 2 * Wave(t, 2, 0.2f), 0, 3 * Wave(t, 1)};
    pose.Head = {9 + 3 * Wave(t, 2, 0.4f), 5 * Wave(t, 1, 0.2f), -4 * Wave(t, 1)};
    pose.Tail = {8, 14 * Wave(t, 1)};
    return pose;
}

Pose Soar(float t) {
    Pose pose = Airborne(t, kReaching, kTrailing, 0.02f);
    pose.Shift.y = 0.05f + 0.02f * Wave(t, 2);
    pose.Turn = {2 + 3 * Wave(t, 2, 0.25f), 0, 5 * Wave(t, 1)};
    // The hips repeat the pitch of the body a fifth of a round later, so the bend seems to run
    // down the back.
    pose.Hips.x = 7 + 3 * Wave(t, 2, 0.45f);
    pose.Head = {-5 - 3 * Wave(t, 2, 0.3f), 0, -3 * Wave(t, 1)};
    pose.EarDroop = Vector2(0.3f);
    pose.Tail = {48 + 10 * Wave(t, 2), 10 * Wave(t, 1)};
    pose.Mouth = 0.7f;
    return pose;
}

Pose Climb(float t) {
    Pose pose = Airborne(t, kTucked, kDangling, 0.045f);
    pose.Shift.y = 0.13f + 0.04f * Wave(t, 1);
    pose.Turn.x = -30 + 5 * Wave(t, 1, 0.6f);
    pose.Hips.x = 6 * Wave(t, 1, 0.1f);
    pose.Head.x = 10 + 4 * Wave(t, 1, 0.25f);
    pose.EarDroop = Vector2(0.25f);
    pose.Tail = {5 + 10 * Wave(t, 1), 0};
    pose.Mouth = 0.8f;
    return pose;
}

/// Low enough to pass for a slide along the ground as well.
Pose Swoop(float t) {
    Pose pose = Airborne(t, {{0, 0.19f, 0.22f}, -70}, {{0, 0.17f, -0.23f}, 85}, 0.008f);
    // This never falls back, as the clip plays once and has to end low.
    const float low = SmoothStep(0, 0.2f, t);
    pose.Shift.y = -0.17f * low;
    pose.Turn = {6 * low, 0, 4 * Wave(t, 2)};
    pose.Head.x = 8 * low;
    pose.EarDroop = Vector2(0.8f * low);
    pose.Tail = {60, 14 * Wave(t, 2)};
    pose.Mouth = 0.5f;
    return pose;
}

Pose Twirl(float t) {
    Pose pose = Hover(t);
    // The turn ends at a full 360 degrees, which is the heading it began with, so the loop shows
    // no jump.
    const float round = SmoothStep(0.1f, 0.82f, t), fling = Hold(t, 0.08f, 0.3f, 0.62f, 0.86f);
    pose.Turn += Vector3(-8 * fling, 360 * round - 14 * Hold(t, 0, 0.08f, 0.08f, 0.2f), -20 * fling);
    // Follows a circle of radius 0.16 whose centre lies to the side: x is 0.16 after a quarter,
    // 0.32 halfway and 0 again at the end.
    pose.Shift += Vector3(0.16f * (1 - std::cos(round * kTau)), 0.16f * fling, 0.16f * Wave(round, 1));
    pose.Head.y += 18 * fling;
    pose.Tail += Vector2(45, 30) * fling;
    pose.Joy = pose.Mouth = fling;
    return pose;
}

Pose TurnBack(float t) {
    Pose pose = Hover(t);
    // The glance is complete at 0.22 and the body only at 0.38, so the head leads the turn.
    const float glance = Hold(t, 0, 0.22f, 0.6f, 0.85f), follow = Hold(t, 0.08f, 0.38f, 0.62f, 0.95f);
    pose.Turn += Vector3(-6, 95, -12) * follow;
    pose.Head += Vector3(0, 45, 8) * glance;
    pose.Tail.y += 30 * follow;
    pose.Mouth = 0.7f * follow;
    return pose;
}

}  // namespace fw::content::pony::motion
