#pragma once

#include "core/basics/Callbacks.h"
#include "engine/scene/Component.h"

namespace fw {

/// Flies its node to a point in an arc.
class ThrowObj : public Component {
public:
    /// Units a second squared, downwards. Without any, the node arrives at once.
    float Gravity = 9.8f;
    float VerticalVelocity = 10;
    Vector3 TargetPos;

    /// Starts from where the node is, and gives the flight time in seconds.
    float Launch(ED_Void_Go callback, const Vector3& targetPos, float verticalVelocity, float gravity);
    /// The flight time. Raises VerticalVelocity where that would not reach the target's height.
    float CalcVerticalVelocityAndTime();

protected:
    virtual void SuperAwake() {}
    virtual void SuperStart() {}
    /// Every frame, in flight or not.
    virtual void OnUpdate() {}

private:
    void Awake() override { SuperAwake(); }
    void Start() override;
    void Update() override;
    void Fly();

    Vector3 mLaunchPosition;
    bool mIsLaunching = false;
    ED_Void_Go mOnArrived;
    float mElapseTime = 0;
    float mLaunchTime = 0;
};

}  // namespace fw
