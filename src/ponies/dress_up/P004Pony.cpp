/*
 * Drives the boutique pony through two stages, Idle and Touch, and a touch area that tells a drag
 * from a tap. SuperStart registers the stages before it asks for Idle, and OnTick advances them. A
 * drag shifts the target angle and tweens the node towards it. A touch without movement starts the
 * cheer, and the end of a clip there leads back to Idle.
 */
#include "ponies/dress_up/P004Pony.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr const char* kIdleClip = "0004_Idle";
constexpr const char* kCheerClip = "0006_Itemget";
constexpr float kFadeSeconds = 0.3f;
constexpr int kIdleLoops = 4;
/// A tap counts once the stage has lasted this long.
constexpr float kSettleSeconds = 0.3f;

const Vector3 kTouchSize{1, 1.4f, 1};
/// In UI units for one drag message.
constexpr float kLongestTurnStep = 60;
constexpr float kDegreesPerUnit = -0.5f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kTurnBackSeconds = 0.6f;

}  // namespace

void P004Pony::SuperStart() {
    AddStages();
    mStage.SetNextStage("Idle");
    AddTouchArea();
    // The heading at the start is both the first target and the one ResetLookAt returns to, so it
    // is read before any turn.
    mPonyAngle = mOrginAngle = Node()->LocalEuler().y;
}

void P004Pony::OnTick() {
    Player::OnTick();
    mStage.Update(Time::Delta());
}

void P004Pony::AddStages() {
    // Both stages keep their listener in mClipListener, so each removes its own on leaving. A
    // leftover idle listener would put the idle clip back over the cheer.
    const auto stopListening = [this](Stage&) { OnAnimationCompletedWithName.Remove(mClipListener); };
    const auto idle = [this](Stage&) {
        Loop(kIdleClip);
        mClipListener =
            OnAnimationCompletedWithName.Add(this, [this](const std::string& clip, Entity*, int loops) {
                // Another clip ending brings the idle clip back, and so does the idle clip itself
                // once its loop count reaches 5.
                if (clip != kIdleClip || loops > kIdleLoops) Loop(kIdleClip);
            });
    };
    const auto cheer = [this](Stage&) {
        Loop(kCheerClip);
        mClipListener = OnAnimationCompletedWithName.Add(
            this, [this](const std::string&, Entity*, int) { mStage.SetNextStage("Idle"); });
    };
    mStage.Add("Idle", idle, nullptr, stopListening);
    mStage.Add("Touch", cheer, nullptr, stopListening);
}

void P004Pony::AddTouchArea() {
    auto* area = Node()->GetOrAdd<BoxCollider>();
    area->SetSize(kTouchSize);
    // Half of 1.4 lifts the centre by 0.7, which puts the bottom of the box at the node's origin.
    area->SetCenter(kUp * (kTouchSize.y / 2));
    area->SetTrigger(true);

    auto* drag = Node()->Add<DragObject>();
    drag->CanDragMove = false;
    drag->NoTouchEffect = true;
    drag->OnTouchBegin.Add(this, [this](DragObject*) { return mIsMoved = false; });
    drag->OnMoving.Add(this, [this](DragObject*, Vector2 delta) {
        mIsMoved = true;
        // Steps build on the target angle, not on the angle reached so far, so quick messages add
        // up while a tween is running. A delta of 100 is cut to 60 and turns the pony by -30
        // degrees.
        TurnTo(mPonyAngle + Clamp(delta.x, -kLongestTurnStep, kLongestTurnStep) * kDegreesPerUnit,
               kTurnSeconds);
        return false;
    });
    drag->OnTouchEnd.Add(this, [this](DragObject*) {
        const Stage* stage = mStage.GetCurStageInstance();
        if (!mIsMoved && stage && stage->TickTime() > kSettleSeconds) mStage.SetNextStage("Touch");
        return true;
    });
}

void P004Pony::Loop(std::string_view clip) {
    PlayAnimation(clip, WrapMode::Loop, kFadeSeconds, kDefaultCompletion);
}

void P004Pony::ResetLookAt() {
    TurnTo(mOrginAngle, kTurnBackSeconds);
}

void P004Pony::TurnTo(float angle, float seconds) {
    mPonyAngle = angle;
    Tweens::Kill(Node());
    Tweens::RotateLocal(Node(), FromEuler(0, angle, 0), seconds);
}

}  // namespace fw
