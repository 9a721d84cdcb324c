#include "content/dresses/WingRig.h"

#include "content/kit/Models.h"
#include "content/kit/sculpt/Lofts.h"
#include "content/kit/sculpt/Skinning.h"
#include "engine/animation/ClipPlayer.h"

namespace fw::content {
namespace {

using namespace kit::sculpt;

const Vector3 kShoulder{0.11f, 0.03f, 0};
/// How the wing lies at rest: swept back and leaning out.
const Quaternion kRestTurn = FromEuler(0, 31, 0) * FromEuler(-18, 0, 5);
constexpr float kSize = 1.24f;
constexpr float kWristReach = 0.15f;
const char* const kJointNames[] = {"LeftWing", "LeftWingTip", "RightWing", "RightWingTip"};

struct Beat {
    const char* Name;
    float Seconds;
    int Beats;
    /// Degrees that the wings are opened from rest, and that they swing to either side of that.
    float Spread;
    float Swing;
    /// The share of a beat by which the right wing follows the left.
    float Lag = 0;

    std::string Path() const { return std::string("Entities/DressUp/Animation/") + Name; }
};

constexpr Beat kBeats[] = {
    {"idle_w", 2.6f, 2, 0, 8},
    {"flySlow", 1.6f, 4, 12, 28},
    {"fly_walk_w", 1.2f, 4, 13, 31},
    {"fly_rush_w", 0.8f, 4, 10, 24},
    {"chr_tap_fly01_w", 1.5f, 6, 12, 26},
    {"chr_tap_fly03_w", 1.6f, 5, 14, 28, 0.25f},
};

Vector3 JointAt(int joint) {
    const Vector3 right = kShoulder + kRestTurn * Vector3(joint % 2 * kWristReach * kSize, 0, 0);
    return right * Vector3(joint < 2 ? -1 : 1, 1, 1);
}

Ref<AnimationClip> ClipOf(const Beat& beat) {
    auto clip = MakeRef<AnimationClip>(beat.Seconds, WrapMode::Loop);
    for (int joint = 0; joint < 4; ++joint) {
        const float side = joint < 2 ? -1 : 1;
        const bool isTip = joint % 2 == 1;
        clip->Euler(kJointNames[joint], [&](float seconds) {
            const float late = (isTip ? 0.18f : 0) + (side > 0 ? beat.Lag : 0);
            const float swing = beat.Swing * std::sin((seconds / beat.Seconds * beat.Beats - late) * kTau);
            const float open = isTip ? swing * 0.5f : beat.Spread + swing;
            return Vector3(0, -0.45f * open * side, -open * side);
        });
    }
    return clip;
}

/// The pony tips its wings back in one step when it takes to the air. This eases them there, and lets only
/// a share of the tilt through, since the beats already open them.
class WingHinge : public Component {
    void LateUpdate() override {
        constexpr float kShare = 0.12f;
        constexpr float kEasing = 0.12f;
        const Quaternion tilt = Node()->Parent()->LocalRotation();
        mShown = Slerp(mShown, Slerp(kNoRotation, tilt, kShare), kEasing);
        Node()->SetLocalRotation(glm::inverse(tilt) * mShown);
    }

    Quaternion mShown;
};

}  // namespace

void RegisterWingClips() {
    for (const Beat& beat : kBeats) Resources::Register(beat.Path(), [&beat] { return ClipOf(beat); });
}

std::vector<Handle<SceneNode>> AddWingRig(SceneNode& root) {
    SceneNode* hinge = SceneNode::Create("WingHinge", &root);
    hinge->Add<WingHinge>();
    std::vector<Handle<SceneNode>> joints;
    for (int joint : {0, 2}) {
        SceneNode* wing = kit::AddNode(hinge, kJointNames[joint], JointAt(joint));
        joints.push_back(wing);
        joints.push_back(kit::AddNode(wing, kJointNames[joint + 1], JointAt(joint + 1) - JointAt(joint)));
    }
    ClipPlayer* player = root.Add<ClipPlayer>();
    player->PlaysAutomatically = true;
    for (const Beat& beat : kBeats) player->AddClipByPath(beat.Name, beat.Path());
    return joints;
}

std::vector<Matrix4> WingBindPoses() {
    std::vector<Matrix4> poses;
    for (int joint = 0; joint < 4; ++joint) poses.push_back(ComposeMatrix(-JointAt(joint)));
    return poses;
}

MeshData MountedWings(const MeshData& wing) {
    MeshData pair;
    for (int joint : {0, 2}) {
        MeshData mounted = Moved(wing, kShoulder, kRestTurn, Vector3(kSize));
        for (const Vector3& point : wing.Positions) {
            const float out = SmoothStep(0.4f, 2.2f, glm::length(point) / kWristReach);
            mounted.Skin.push_back(MixWeights(BoundTo(joint), BoundTo(joint + 1), out));
        }
        Join(pair, joint == 0 ? Mirrored(mounted) : mounted);
    }
    return pair;
}

}  // namespace fw::content
