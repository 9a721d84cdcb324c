/*
 * Eases the node each frame towards its start pose, shifted and turned by the device's
 * acceleration. Start records that pose once, so the offsets are measured from a fixed base and do
 * not add up.
 */
#include "toolkit/motion/CameraSwinging.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {

void CameraSwinging::Start() {
    mStartLocalPosition = Node()->LocalPosition();
    mStartLocalRotation = Node()->LocalRotation();
}

void CameraSwinging::Update() {
    const Vector3 tilt = Input::Acceleration();
    const Vector3 offset =
        TranslateAdjustByAccX * tilt.x + TranslateAdjustByAccY * tilt.y + TranslateAdjustByAccZ * tilt.z;
    const Quaternion turn = FromEuler(RotateAdjustByAccX * tilt.x) * FromEuler(RotateAdjustByAccY * tilt.y) *
                            FromEuler(RotateAdjustByAccZ * tilt.z);
    const float approach = Time::Delta() * LerpSpeed;
    // LValueMaxTranslate is a positive size, negated here: with both limits at 1, an offset of 2.5
    // becomes 1.
    Node()->SetLocalPosition(
        Lerp(Node()->LocalPosition(),
             mStartLocalPosition + glm::clamp(offset, -LValueMaxTranslate, RValueMaxTranslate), approach));
    Node()->SetLocalRotation(Slerp(Node()->LocalRotation(), mStartLocalRotation * turn, approach));
}

}  // namespace fw
