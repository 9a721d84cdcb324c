#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Follows a target from behind and above.
class SmoothCamera : public Component {
public:
    Handle<SceneNode> Target;
    float Height = 8;
    float Distance = 12;
    /// How far above the target's origin it looks.
    float Rise = 0;

    // Rates of approach a second.
    float HeightAdvance = 1;
    float AngleAdvance = 1;
    float DistanceAdvance = 3;

    /// Jumps to where the following would settle.
    void Init();

private:
    void LateUpdate() override;
    void PlaceAt(float worldHeight);

    float mLastRotateY = 0;
    float mLastDistance = 0;
};

}  // namespace fw
