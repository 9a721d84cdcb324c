/*
 * Trails a target by easing distance, heading and height separately, then deriving position and
 * view from them in PlaceAt. Init skips the easing by storing the final values directly.
 */
#include "toolkit/motion/SmoothCamera.h"

#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {

void SmoothCamera::Init() {
    if (!Target) return;
    mLastRotateY = Target->Euler().y;
    mLastDistance = Distance;
    PlaceAt(Target->Position().y + Height);
}

void SmoothCamera::LateUpdate() {
    if (!Target) return;
    mLastDistance = Lerp(mLastDistance, Distance, Time::Delta() * DistanceAdvance);
    mLastRotateY = LerpAngle(mLastRotateY, Target->Euler().y, Time::Delta() * AngleAdvance);
    // Height has no field of its own: it eases on from the node's present height.
    PlaceAt(Lerp(Node()->Position().y, Target->Position().y + Height, Time::Delta() * HeightAdvance));
}

void SmoothCamera::PlaceAt(float worldHeight) {
    const Vector3 target = Target->Position();
    Node()->SetPosition(Vector3(target.x, worldHeight, target.z) -
                        FromEuler(0, mLastRotateY, 0) * kForward * mLastDistance);
    Node()->LookAt(target + kUp * Rise);
}

}  // namespace fw
