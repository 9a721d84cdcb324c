#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

// Components for trying things out in a scene. They carry no rule of the game.

namespace fw {

class ClipStateMachine;
class Label;

/// Shows, in degrees, the arc tangent of one node's x over another's.
class AngleTest : public Component {
public:
    Handle<Label> angleTxt;
    Handle<SceneNode> start;
    Handle<SceneNode> end;

private:
    void Update() override;
};

/// Marks a node; it does nothing.
class ReadMe : public Component {};

/// Starts a state machine with its number "DragoFloat" at 0.
class Test : public Component {
public:
    Handle<ClipStateMachine> animator;

protected:
    void Start() override;
};

/// Casts a ray along its node's x axis every frame.
class TestForRayDraw : public Component {
public:
    /// The last one; a miss leaves it as it is.
    std::optional<RayHit> hit;

private:
    void Update() override;
};

}  // namespace fw
