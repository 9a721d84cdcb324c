#include "toolkit/motion/ThrowObj.h"

#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

constexpr float kLeastUpwardSpeed = 0.1f;
/// A target this near the top of the arc is reached there.
constexpr float kApexTolerance = 0.01f;

}  // namespace

void ThrowObj::Start() {
    // A launch in the frame in which the node was made goes on.
    if (!mIsLaunching) mLaunchPosition = Node()->Position();
    SuperStart();
}

float ThrowObj::Launch(ED_Void_Go callback, const Vector3& targetPos, float verticalVelocity, float gravity) {
    TargetPos = targetPos;
    Gravity = gravity;
    VerticalVelocity = verticalVelocity;
    mLaunchPosition = Node()->Position();
    mOnArrived = std::move(callback);
    mIsLaunching = true;
    mElapseTime = 0;
    return mLaunchTime = CalcVerticalVelocityAndTime();
}

float ThrowObj::CalcVerticalVelocityAndTime() {
    if (Gravity <= 0) return 0;
    const float rise = TargetPos.y - mLaunchPosition.y;
    if (rise >= 0)
        VerticalVelocity = std::max({VerticalVelocity, std::sqrt(2 * Gravity * rise), kLeastUpwardSpeed});
    const float timeUp = VerticalVelocity / Gravity;
    const float apex = VerticalVelocity * timeUp / 2;
    if (rise > 0 && std::abs(rise - apex) < kApexTolerance) return timeUp;
    return timeUp + std::sqrt(std::max(2 * (apex - rise) / Gravity, 0.0f));
}

void ThrowObj::Update() {
    if (mIsLaunching) Fly();
    OnUpdate();
}

void ThrowObj::Fly() {
    mElapseTime += Time::Delta();
    if (mElapseTime < mLaunchTime) {
        Vector3 position = Mix(mLaunchPosition, TargetPos, mElapseTime / mLaunchTime);
        position.y = mLaunchPosition.y + (VerticalVelocity - Gravity * mElapseTime / 2) * mElapseTime;
        return Node()->SetPosition(position);
    }
    Node()->SetPosition(TargetPos);
    mIsLaunching = false;
    // Taken out first, as the callback may launch again.
    if (const auto arrived = std::exchange(mOnArrived, nullptr)) arrived(Node());
}

}  // namespace fw
