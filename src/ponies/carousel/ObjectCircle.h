#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// A turntable whose children stand on a circle. Angles are degrees, from +x towards +z.
class ObjectCircle : public Component {
public:
    /// For whoever builds the scene: puts the children in their places, each at its own height.
    void LayOut();

    float Radius = 10;
    float AngleInterval = 10;
    float StartAngle = 0;
};

}  // namespace fw
