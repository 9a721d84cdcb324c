// Spraying the globe clean.

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "games/castle_puzzle/tasks/GlobeTask.h"

namespace fw {
namespace {

constexpr std::string_view kHolding = "OnSprayHolding";
constexpr float kHoldingInterval = 0.1f;
const Vector3 kSprayEntry{-1, 0, 0};
constexpr float kEntryTime = 0.5f;
constexpr float kSprayHeading = 90;
constexpr float kRockPitch = 15;
constexpr float kRockTime = 0.5f;
constexpr float kHeldPitch = -25;
constexpr float kHandlingTime = 0.15f;
constexpr float kSprayReach = 0.65f;

// In degrees a second; the first two are gained or lost in each frame.
constexpr float kSpinUp = 1.5f;
constexpr float kSpinDown = 0.65f;
constexpr float kCleaningSpeed = 150;
constexpr float kTopSpeed = 600;
/// How much of the time counts while the globe spins without being sprayed.
constexpr float kCoastingShare = 0.35f;
constexpr float kCleaningTime = 7.5f;
constexpr float kCleanGrowTime = 0.35f;

}  // namespace

void GlobeTask::WireSpray() {
    auto* drag = mSpray->Add<DragObject>();
    drag->TouchEffectPositionBy = kZero;
    drag->TouchEffectRotationBy = kZero;
    Listen(drag->OnTouchBegin, &GlobeTask::OnSprayTouchBegin);
    Listen(drag->OnMoving, &GlobeTask::OnSprayMoving);
    Listen(drag->OnTouchEnd, &GlobeTask::OnSprayTouchEnd);
    Listen(drag->OnGoBack, &GlobeTask::OnSprayGoback);
}

// Slides the spray in by a step relative to where Reset put it, then tilts it to 15 degrees in
// half a rocking time, 0.25 s. From that end RockSpray swings it to -15 and back.
void GlobeTask::BringSpray() {
    Tweens::Move(mSpray, kSprayEntry, kEntryTime).SetRelative().SetOwner(this).OnComplete([this] {
        Tweens::TurnLocal(mSpray, {kRockPitch, kSprayHeading, 0}, kRockTime / 2)
            .SetOwner(this)
            .OnComplete([this] { RockSpray(-kRockPitch); });
    });
}

// The loop has no end of its own, so whoever wants another rotation must kill the spray's tweens
// first, as OnSprayTouchBegin does.
void GlobeTask::RockSpray(float pitch) {
    Tweens::TurnLocal(mSpray, {pitch, kSprayHeading, 0}, kRockTime).SetLoops(kForever, LoopMode::YoYo);
}

void GlobeTask::RunSpray(bool sprays) {
    mIsAccelerating = sprays;
    for (ParticleSystem* mist : mSpray->GetAllInChildren<ParticleSystem>())
        sprays ? mist->Play() : mist->Stop();
}

bool GlobeTask::OnSprayTouchBegin(DragObject*) {
    CallEvery(kHolding, kHoldingInterval, kHoldingInterval, [this] { OnSprayHolding(); });
    Tweens::Kill(mSpray);
    Tweens::TurnLocal(mSpray, {kHeldPitch, kSprayHeading, 0}, kHandlingTime);
    // The press effect holds the rotation, and would undo the tilt.
    return true;
}

// The ray is cast when the finger moves, so a finger at rest keeps the last answer. Off the globe
// only the push ends; the mist plays on until the touch does.
bool GlobeTask::OnSprayMoving(DragObject*, Vector2) {
    const Vector3 tail = mSpray->FindDescendant("tailPoint")->Position();
    const Vector3 head = mSpray->FindDescendant("headPoint")->Position();
    const auto hit = Physics::Raycast({tail, Normalized(head - tail)}, {.MaxDistance = kSprayReach});
    if (hit && hit->Node == mBall) {
        mIsRotatingBall = true;
        RunSpray(true);
    } else {
        mIsAccelerating = false;
    }
    return false;
}

// Leaves mIsRotatingBall alone, so the globe coasts on in Update until its speed is used up.
bool GlobeTask::OnSprayTouchEnd(DragObject*) {
    RunSpray(false);
    CancelCalls(kHolding);
    return false;
}

bool GlobeTask::OnSprayGoback(DragObject*) {
    Tweens::Kill(mSpray);
    RockSpray(kRockPitch);
    return false;
}

// Sprayed from the first speed of 50, the globe passes 150 after 67 frames, as 100 / 1.5 is 66.7.
// From there on time counts towards the cleaning: in full while sprayed, at 0.35 while coasting.
// At a standstill the speed returns to 50 for the next start, but the time gathered so far is
// kept.
void GlobeTask::Update() {
    if (!mIsRotatingBall) return;
    mBallRotateSpeed += mIsAccelerating ? kSpinUp : -kSpinDown;
    mBall->TurnInWorld({0, mBallRotateSpeed * Time::Delta(), 0});
    if (mBallRotateSpeed <= 0) {
        mIsRotatingBall = false;
        mBallRotateSpeed = kFirstSpinSpeed;
    } else if (mBallRotateSpeed >= kCleaningSpeed) {
        mSprayValidTime += Time::Delta() * (mIsAccelerating ? 1 : kCoastingShare);
        mBallRotateSpeed = std::min(mBallRotateSpeed, kTopSpeed);
    }
}

// Runs while the spray is held, so time that fills up while the globe coasts after a release takes
// effect at the next hold. The repeat is cancelled first, so that the ending comes once.
void GlobeTask::OnSprayHolding() {
    if (mSprayValidTime <= kCleaningTime) return;
    CancelCalls(kHolding);
    mSprayValidTime = 0;
    Log::Info("Spray Complate !!!");
    RunSpray(false);

    auto* drag = mSpray->Get<DragObject>();
    drag->RemoveEventFocus();
    Tweens::MoveLocal(mSpray, drag->StartPos(), kHandlingTime);
    Tweens::RotateLocal(mSpray, drag->StartRotation(), kHandlingTime);
    Tweens::Scale(mSpray, drag->StartScale(), kHandlingTime);
    // The clean globe grows over the old one before that one disappears, which leaves no gap. Only
    // the renderer is switched off, because the fitted pieces hang below the globe's node.
    Tweens::Scale(mInactBall, kOne, kCleanGrowTime).SetOwner(this).OnComplete([this] {
        mBall->Get<MeshRenderer>()->SetEnabled(false);
        Scene().CollectTaskGems();
    });
}

}  // namespace fw
