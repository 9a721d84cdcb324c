#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace fw {
class SceneNode;
}

/// All ponies share one build: about a unit tall, facing +z, with every joint unturned at rest.
namespace fw::content::pony {

/// A leg's three joints follow each other: thigh, shin, hoof.
enum Joint {
    kBody,
    kHips,
    kNeck,
    kHead,
    kLeftEar,
    kRightEar,
    kForelock,
    kMane,
    kTailSwing,
    kTail,
    kTailMiddle,
    kTailTip,
    /// Carries the lower part of a skirt. It lies in the middle of the rump, so that cloth slides round that.
    kHem,
    kFirstThigh,
    kJointCount = kFirstThigh + 12,
};

enum Leg { kFrontLeft, kFrontRight, kHindLeft, kHindRight, kLegCount };

inline constexpr float kThighHeight = 0.34f;
inline constexpr float kKneeHeight = 0.185f;
inline constexpr float kAnkleHeight = 0.07f;
/// Where the longest skirt ends.
inline constexpr float kHemHeight = 0.125f;

/// A node that clips move to set the expression: x is joy, y is sorrow, z opens the mouth.
inline constexpr std::string_view kMoodNode = "Mood";
inline constexpr std::string_view kShadowNode = "BlobShadow";

constexpr int ThighOf(int leg) {
    return kFirstThigh + leg * 3;
}
constexpr int ShinOf(int leg) {
    return ThighOf(leg) + 1;
}
constexpr int HoofOf(int leg) {
    return ThighOf(leg) + 2;
}
constexpr bool IsFront(int leg) {
    return leg < kHindLeft;
}
/// -1 on the left, 1 on the right.
constexpr float SideOf(int leg) {
    return leg % 2 == 0 ? -1 : 1;
}

/// Where the leg stands on the ground.
Vector3 FootingOf(int leg);
std::string_view NameOf(int joint);
/// In the pony's space.
Vector3 RestOf(int joint);
/// In the space of the joint's parent.
Vector3 LocalRestOf(int joint);

/// The turn of the left (0) or right (1) ear: at 1 it hangs, below 0 it is pricked.
Quaternion EarTurn(int ear, float droop);

std::vector<Matrix4> BindPoses();
/// Makes the joints' nodes, and returns them in the order of Joint.
std::vector<Handle<SceneNode>> AddSkeleton(SceneNode& root);

}  // namespace fw::content::pony
