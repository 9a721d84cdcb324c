#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Follows the runner from where the scene has put it. Speeds are shares of the way for each physics step.
class PlayerCamera : public Component {
public:
    enum class Cam { StartingCam, NormalCam, flyModeCam, none };

    static inline Handle<PlayerCamera> Static;

    Handle<SceneNode> targetTrans;
    /// Its y is the height over the target.
    Vector3 offset;
    /// In flight: how much higher (y) and how far behind (z).
    Vector3 flyModeOffset;
    float camChangeSpeedX = 1;
    float camChangeSpeedY = 1;
    float camChangeSpeedZ = 1;
    float flyCamChangeY = 1;
    Cam currentCam = Cam::NormalCam;

private:
    void Awake() override;
    void PhysicsUpdate() override;

    /// The smoothed position.
    float camPositionX = 0;
    float camPositionY = 0;
    float camPositionZ = 0;
};

}  // namespace fw
