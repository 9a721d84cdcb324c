/*
 * Moves nodes by functions of time: a Motion component adds up game time and calls its Pose each
 * frame. The poses are worked out from the rest transform captured at the start, not from the last
 * frame, so errors do not build up.
 */
#include "content/kit/Motions.h"

#include "engine/scene/Time.h"

namespace fw::kit {
namespace {

class Motion : public Component {
public:
    std::function<void(SceneNode& node, double seconds)> Pose;

private:
    void Update() override {
        mSeconds += Time::Delta();
        Pose(*Node(), mSeconds);
    }

    double mSeconds = 0;
};

SceneNode* Animate(SceneNode* node, std::function<void(SceneNode&, double)> pose) {
    // Posed at once, so that a node with a phase does not show its rest pose until the first
    // Update.
    pose(*node, 0);
    node->Add<Motion>()->Pose = std::move(pose);
    return node;
}

// Runs from -1 to 1; a phase of 0.25 starts at the top. `seconds` must not be 0.
float Wave(double time, float seconds, float phase) {
    return static_cast<float>(std::sin((time / seconds + phase) * kTau));
}

}  // namespace

SceneNode* Spin(SceneNode* node, float degreesPerSecond, const Vector3& axis) {
    return Animate(node, [=, rest = node->LocalRotation()](SceneNode& moved, double time) {
        // Whole turns are dropped while the angle is still a double, since a large one would lose
        // precision as a float.
        moved.SetLocalRotation(rest *
                               AngleAxis(static_cast<float>(std::fmod(time * degreesPerSecond, 360)), axis));
    });
}

SceneNode* Sway(SceneNode* node, float degrees, float seconds, float phase, const Vector3& axis) {
    return Animate(node, [=, rest = node->LocalRotation()](SceneNode& moved, double time) {
        moved.SetLocalRotation(rest * AngleAxis(degrees * Wave(time, seconds, phase), axis));
    });
}

SceneNode* Bob(SceneNode* node, float height, float seconds, float phase) {
    return Animate(node, [=, rest = node->LocalPosition()](SceneNode& moved, double time) {
        moved.SetLocalPosition(rest + kUp * (height * Wave(time, seconds, phase)));
    });
}

SceneNode* Pulse(SceneNode* node, float amount, float seconds, float phase) {
    return Animate(node, [=, rest = node->LocalScale()](SceneNode& moved, double time) {
        moved.SetLocalScale(rest * (1 + amount * Wave(time, seconds, phase)));
    });
}

SceneNode* Drift(SceneNode* node, float unitsPerSecond, float fromX, float toX) {
    return Animate(node, [=, rest = node->LocalPosition()](SceneNode& moved, double time) {
        const float travelled = static_cast<float>(time * unitsPerSecond);
        // Wraps within the span, leftwards too: between -1100 and 1100, a rest x of -1000 after
        // -200 units gives 1000.
        moved.SetLocalPosition({fromX + Repeat(rest.x - fromX + travelled, toX - fromX), rest.y, rest.z});
    });
}

}  // namespace fw::kit
