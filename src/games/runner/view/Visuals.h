#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class Label;

/// Scrolls the main texture of one of its renderer's materials.
class ScrollingUv : public Component {
public:
    int materialIndex = 0;
    /// Texture widths and heights a second.
    Vector2 uvAnimationRate{1, 0};

private:
    void LateUpdate() override;

    Vector2 uvOffset;
};

/// Spins about its own z axis.
class WheelsRotating : public Component {
    void Update() override;
};

/// Moves to a local position, and disables itself there.
class camTargetMovement : public Component {
public:
    Vector3 targetPosition;
    float speed = 0;

private:
    void Update() override;
};

/// Leans slowly with the device's tilt.
class rotateCameraOnAcceleration : public Component {
    void Update() override;

    float target = 0;
};

/// A camera dolly along z, with a view from the side on the A key and from the front on S.
class CameraMove : public Component {
public:
    float moveSpeed = 0;
    Handle<SceneNode> mainCamera;

private:
    void Start() override;
    void PhysicsUpdate() override;
    void Update() override;
};

/// Runs through its texts, `speed` of them a second.
class loadingText : public Component {
public:
    Handle<Label> loading;
    std::vector<std::string> TextArray;
    float speed = 5;

private:
    void Update() override;

    float index = 0;
};

/// Takes the clip event "playerisNowOutOfBendDown", which asks for nothing.
class DownToStandingEvent : public Component {
public:
    void playerisNowOutOfBendDown() {}
};

}  // namespace fw
