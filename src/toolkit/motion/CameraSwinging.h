#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Sways its node with the tilt of the device.
class CameraSwinging : public Component {
public:
    // The local offset, and the turn in degrees, for each g along the device's axes.
    Vector3 TranslateAdjustByAccX;
    Vector3 TranslateAdjustByAccY;
    Vector3 TranslateAdjustByAccZ;
    Vector3 RotateAdjustByAccX;
    Vector3 RotateAdjustByAccY;
    Vector3 RotateAdjustByAccZ;

    /// The largest offsets below and above the start position.
    Vector3 LValueMaxTranslate{1};
    Vector3 RValueMaxTranslate{1};
    /// The rate of approach a second.
    float LerpSpeed = 1;

private:
    void Start() override;
    void Update() override;

    Vector3 mStartLocalPosition;
    Quaternion mStartLocalRotation;
};

}  // namespace fw
