#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Bends the world to the right and to the left by turns, through the shaders' "_Offset". While it is
/// disabled the world is straight.
class curverSetter : public Component {
public:
    void BendToRightCurve() { BendTo(1); }
    void BendToLeftCurve() { BendTo(-1); }

private:
    void Start() override { BendToRightCurve(); }
    void Update() override;
    void OnDisable() override;
    void BendTo(float side);

    Vector3 curveOffsetValues;
    Vector3 targetCurveVector;
};

}  // namespace fw
