/*
 * Keeps one table of bones, each with its parent and its rest position in the pony's space, and
 * derives the rest from it: local offsets, bind poses and the scene nodes. Because no joint is
 * turned at rest, plain subtraction is enough to get from one space to another.
 */
#include "content/ponies/Skeleton.h"

#include "engine/scene/SceneNode.h"

namespace fw::content::pony {
namespace {

constexpr int kNoParent = -1;

struct Bone {
    std::string Name;
    int Parent;
    Vector3 Rest;
};

std::vector<Bone> MakeBones() {
    const Vector3 dock(0, 0.52f, -0.29f);
    // The rows must follow the order of Joint, which indexes them, and a parent must come before
    // its children, because AddSkeleton looks up the parent's node as it goes. Both tail joints at
    // the dock share one point, so the sideways swing adds to the tail's own turn.
    std::vector<Bone> bones = {
        {"BodyJoint", kNoParent, {0, 0.41f, 0}},
        {"HipsJoint", kBody, {0, 0.41f, -0.06f}},
        {"NeckJoint", kBody, {0, 0.52f, 0.12f}},
        {"HeadJoint", kNeck, {0, 0.68f, 0.18f}},
        {"LeftEarJoint", kHead, {-0.135f, 0.915f, 0.17f}},
        {"RightEarJoint", kHead, {0.135f, 0.915f, 0.17f}},
        {"ForelockJoint", kHead, {0, 0.97f, 0.25f}},
        {"ManeJoint", kHead, {0, 0.8f, 0.1f}},
        {"TailSwingJoint", kHips, dock},
        {"TailJoint", kTailSwing, dock},
        {"TailMiddleJoint", kTail, {0, 0.57f, -0.45f}},
        {"TailTipJoint", kTailMiddle, {0, 0.38f, -0.53f}},
        {"HemJoint", kHips, {0, 0.41f, -0.15f}},
    };
    const std::string legNames[] = {"FrontLeft", "FrontRight", "HindLeft", "HindRight"};
    // Pushes thigh, shin and hoof for each leg in turn, as ThighOf and its fellows count them: the
    // left hind leg, 2, starts at kFirstThigh + 6.
    for (int leg = 0; leg < kLegCount; ++leg) {
        const Vector3 footing = FootingOf(leg);
        bones.push_back(
            {legNames[leg] + "Thigh", IsFront(leg) ? kBody : kHips, footing + kUp * kThighHeight});
        bones.push_back({legNames[leg] + "Shin", ThighOf(leg), footing + kUp * kKneeHeight});
        bones.push_back({legNames[leg] + "Hoof", ShinOf(leg), footing + kUp * kAnkleHeight});
    }
    return bones;
}

const Bone& BoneOf(int joint) {
    static const std::vector<Bone> kBones = MakeBones();
    return kBones[joint];
}

}  // namespace

Vector3 FootingOf(int leg) {
    return {SideOf(leg) * 0.097f, 0, IsFront(leg) ? 0.115f : -0.185f};
}

std::string_view NameOf(int joint) {
    return BoneOf(joint).Name;
}

Vector3 RestOf(int joint) {
    // The origin stands in for a missing parent, so LocalRestOf also works for the body joint.
    return joint == kNoParent ? kZero : BoneOf(joint).Rest;
}

Vector3 LocalRestOf(int joint) {
    // For the head, (0, 0.68, 0.18) less the neck's (0, 0.52, 0.12) leaves (0, 0.16, 0.06).
    return RestOf(joint) - RestOf(BoneOf(joint).Parent);
}

Quaternion EarTurn(int ear, float droop) {
    // SideOf serves for ears too, as both count left as 0. At a droop of 1 the left ear rolls by
    // 52 and the right by -52, so each falls outwards.
    return FromEuler(-22 * droop, 0, 52 * droop * -SideOf(ear));
}

std::vector<Matrix4> BindPoses() {
    std::vector<Matrix4> poses;
    // Moves a vertex from the pony's space to the joint's. The head's growth in AddSkeleton is
    // left out on purpose: that way skin bound to the head grows with it.
    for (int joint = 0; joint < kJointCount; ++joint) poses.push_back(ComposeMatrix(-RestOf(joint)));
    return poses;
}

std::vector<Handle<SceneNode>> AddSkeleton(SceneNode& root) {
    std::vector<Handle<SceneNode>> joints;
    for (int joint = 0; joint < kJointCount; ++joint) {
        const Bone& bone = BoneOf(joint);
        joints.push_back(
            SceneNode::Create(bone.Name, bone.Parent == kNoParent ? &root : joints[bone.Parent].Get()));
        joints.back()->SetLocalPosition(LocalRestOf(joint));
    }
    // The head is modelled small, to leave room for work on the neck, and grown here with all that it wears.
    joints[kHead]->SetLocalTransform(LocalRestOf(kHead) + Vector3(0, -0.022f, -0.005f), kNoRotation,
                                     Vector3(1.17f));
    return joints;
}

}  // namespace fw::content::pony
