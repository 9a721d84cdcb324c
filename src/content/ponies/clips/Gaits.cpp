/*
 * Draws the gaits on the ground. Stride gives the place of one hoof at its phase, and each gait
 * calls it for the four legs with different footfalls, then moves the body in time with them.
 * Prance starts from Walk and replaces its hooves.
 */
#include "content/ponies/clips/Motions.h"

namespace fw::content::pony::motion {
namespace {

/// `phase` is 0 as the hoof comes down.
HoofPose Stride(const Gait& gait, float phase, float lift, float curl) {
    phase = Repeat(phase, 1);
    // Runs evenly from half the reach ahead to half behind, for the walk from 0.115 to -0.115. An
    // uneven pace would make the hoof slide when the pony moves at the speed of the gait.
    if (phase < gait.Stance) return {.Offset = {0, 0, gait.Reach * (0.5f - phase / gait.Stance)}};
    const float swing = (phase - gait.Stance) / (1 - gait.Stance);
    // The hoof trails on for a moment after it leaves the ground, and reaches out before it lands.
    const float overshoot = 0.2f * (1 - gait.Stance) * Wave(swing, 1);
    const float arc = std::sin(swing * kPi);
    // The curl changes sign at about 0.74 of the swing, so the sole comes round to the front
    // before landing; the arc brings it flat at both ends.
    return {.Offset = {0, lift * arc, gait.Reach * (SmoothStep(0, 1, swing) - 0.5f - overshoot)},
            .Curl = curl * arc * (1 - 1.35f * swing)};
}

}  // namespace

Pose Walk(float t) {
    Pose pose;
    // With footfalls a quarter apart and each hoof down for 0.58 of the stride, two or three
    // hooves carry the pony at any moment.
    constexpr float kFootfalls[] = {0.25f, 0.75f, 0, 0.5f};
    for (int leg = 0; leg < kLegCount; ++leg)
        pose.Hooves[leg] = Stride(kWalk, t - kFootfalls[leg], IsFront(leg) ? 0.07f : 0.05f, 85);
    pose.Shift = {0.006f * Wave(t, 1, 0.7f), -0.012f + 0.008f * Wave(t, 2, 0.75f), 0};
    pose.Turn = {1.5f * Wave(t, 2, 0.2f), 0, 2.2f * Wave(t, 1, 0.25f)};
    pose.Hips = {0, 4 * Wave(t, 1, 0.75f), -3 * Wave(t, 1, 0.5f)};
    pose.Head = {-2 + 4 * Wave(t, 2, 0.4f), 2 * Wave(t, 1), -4 * Wave(t, 1, 0.35f)};
    pose.Tail = {6, 16 * Wave(t, 1)};
    return pose;
}

Pose Prance(float t) {
    Pose pose = Walk(t);
    // Diagonal legs step together, half a stride from the other pair.
    for (int leg = 0; leg < kLegCount; ++leg)
        pose.Hooves[leg] = Stride(kWalk, t - (leg == kFrontLeft || leg == kHindRight ? 0 : 0.5f), 0.11f, 100);
    pose.Shift.y = 0.014f * Wave(t, 2, 0.35f);
    pose.Head.x -= 8;
    pose.Tail.x = 28;
    return pose;
}

Pose Run(float t) {
    Pose pose;
    // The last hoof lands at 0.5 and stays for 0.3, which is where kRunTakeOff gets its 0.8;
    // change them together.
    constexpr float kFootfalls[] = {0.4f, 0.5f, 0, 0.09f};
    for (int leg = 0; leg < kLegCount; ++leg) {
        pose.Hooves[leg] = Stride(kRun, t - kFootfalls[leg], IsFront(leg) ? 0.14f : 0.115f, 110);
        // Keeps the pairs clear of each other as they gather under the belly.
        pose.Hooves[leg].Offset.z += IsFront(leg) ? 0.04f : -0.045f;
    }
    // Highest at 0.87, in the middle of the leap, when the shadow is smallest.
    pose.Shift.y = 0.012f + 0.036f * Wave(t, 1, 0.62f);
    pose.Turn = {9 * Wave(t, 1, 0.43f), 0, 1.5f * Wave(t, 1, 0.2f)};
    pose.Hips.x = -7 * Wave(t, 1, 0.6f);
    pose.Head.x = 3 - 9 * Wave(t, 1, 0.36f);
    pose.EarDroop = Vector2(0.2f);
    pose.Tail = {48 + 8 * Wave(t, 1), 7 * Wave(t, 1, 0.3f)};
    pose.Mouth = 0.55f;
    pose.Shadow = 0.93f - 0.07f * Wave(t, 1, 0.62f);
    return pose;
}

}  // namespace fw::content::pony::motion
