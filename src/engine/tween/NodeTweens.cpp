/*
 * Builds the tweens that move, scale and turn a scene node. Positions and scale go through To with
 * a getter and a setter, while rotations have channels of their own, which read the start in Begin
 * and write the node in Apply. Begin has to run before Apply, since it fixes both ends of the
 * motion. Nothing is read from the node when a tween is created, so changes made to it before the
 * tween begins still count.
 */
#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"

namespace fw::Tweens {
namespace {

/// A channel only runs while its target lives, so the plain pointer is safe.
struct RotationChannel : Channel {
    RotationChannel(SceneNode* node, bool local) : Node(node), Local(local) {}

    Quaternion Read() const { return Local ? Node->LocalRotation() : Node->Rotation(); }
    void Write(const Quaternion& rotation) const {
        Local ? Node->SetLocalRotation(rotation) : Node->SetRotation(rotation);
    }

    SceneNode* Node;
    bool Local;
};

struct ArcChannel : RotationChannel {
    ArcChannel(SceneNode* node, bool local, const Quaternion& goal)
        : RotationChannel(node, local), Goal(goal) {}

    void Begin(bool relative) override {
        From = Read();
        // Multiplied on the right of the start, a relative goal is a turn about the node's own
        // axes.
        if (relative) Goal = From * Goal;
    }
    void Apply(float progress) override {
        // Exactly 1 writes the goal itself, free of rounding. Other values may lie outside 0 to 1,
        // and slerp then runs on past the ends.
        Write(progress == 1 ? Goal : glm::normalize(glm::slerp(From, Goal, progress)));
    }

    Quaternion From;
    Quaternion Goal;
};

struct EulerChannel : RotationChannel {
    EulerChannel(SceneNode* node, bool local, const Vector3& goal)
        : RotationChannel(node, local), Change(goal) {}

    void Begin(bool relative) override {
        From = ToEuler(Read());
        // Until here Change holds the goal; now it becomes the way to go. From 170 to a goal of
        // -170 that is 20, not -340. A relative tween skips this, so a given 720 stays two whole
        // turns.
        for (int axis = 0; axis < 3 && !relative; ++axis) Change[axis] = DeltaAngle(From[axis], Change[axis]);
    }
    void Apply(float progress) override { Write(FromEuler(From + Change * progress)); }

    Vector3 From;
    Vector3 Change;
};

template <auto Get, auto Set>
Tween VectorTween(SceneNode* node, const Vector3& goal, float seconds) {
    return To(
        node, [node] { return (node->*Get)(); }, [node](const Vector3& value) { (node->*Set)(value); }, goal,
        seconds);
}

}  // namespace

Tween Move(SceneNode* node, const Vector3& position, float seconds) {
    return VectorTween<&SceneNode::Position, &SceneNode::SetPosition>(node, position, seconds);
}

Tween MoveLocal(SceneNode* node, const Vector3& position, float seconds) {
    return VectorTween<&SceneNode::LocalPosition, &SceneNode::SetLocalPosition>(node, position, seconds);
}

Tween Scale(SceneNode* node, const Vector3& scale, float seconds) {
    return VectorTween<&SceneNode::LocalScale, &SceneNode::SetLocalScale>(node, scale, seconds);
}

Tween Rotate(SceneNode* node, const Quaternion& rotation, float seconds) {
    return Start(node, seconds, std::make_unique<ArcChannel>(node, false, rotation));
}

Tween RotateLocal(SceneNode* node, const Quaternion& rotation, float seconds) {
    return Start(node, seconds, std::make_unique<ArcChannel>(node, true, rotation));
}

Tween Turn(SceneNode* node, const Vector3& degrees, float seconds) {
    return Start(node, seconds, std::make_unique<EulerChannel>(node, false, degrees));
}

Tween TurnLocal(SceneNode* node, const Vector3& degrees, float seconds) {
    return Start(node, seconds, std::make_unique<EulerChannel>(node, true, degrees));
}

}  // namespace fw::Tweens
