// The hub's camera: its stages, following a called pony, and the pan.

#include "core/sound/Common.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "ponies/hub/MainSceneSelect.h"
#include "ponies/hub/SelectPlayerAI.h"
#include "ponies/ring/GameEnterBox.h"
#include "ponies/touch/MainTouch.h"

namespace fw {
namespace {

using namespace HubStage;

constexpr float kReturnTime = 0.6f;
/// The share of the gap that the following camera closes in a second.
constexpr float kFollowRate = 4;

/// World units for each UI unit of a drag.
constexpr float kPanRate = -0.003f;
constexpr float kPanLeft = -2.5f;
constexpr float kPanRight = 1.8f;
// Slightly inside kPanRight, so a camera brought back from beyond the right edge rests at 1.75,
// not at the limit of 1.8.
constexpr float kSnapRight = 1.75f;
constexpr float kPanTime = 0.15f;
constexpr float kSnapTime = 0.3f;

SceneNode* CameraNode() {
    return Camera::Main()->Node();
}

}  // namespace

void MainSceneSelect::InitCameraStages() {
    // Wraps a member function as a stage action. Each Add below takes the actions for entering,
    // updating and leaving, in that order.
    const auto call = [this](void (MainSceneSelect::*method)()) {
        return [this, method](fw::Stage&) { (this->*method)(); };
    };
    // OnDogBeCalled takes the listener off the pony that answered; this clears the others too, or
    // they would pile up with each call.
    const auto stopWaiting = [this](fw::Stage&) {
        for (SelectPlayerAI* pony : mPlayers) pony->OnBeCalled.Remove(this);
    };
    using Hub = MainSceneSelect;
    mStagePerformer.Add(kFarView, call(&Hub::EnterFarView), {}, call(&Hub::ExitFarView));
    mStagePerformer.Add(kFarToNear, call(&Hub::EnterFarToNear), call(&Hub::FollowCalledPony), stopWaiting);
    mStagePerformer.Add(kNearView, call(&Hub::EnterNearView), {}, call(&Hub::ExitNearView));
    mStagePerformer.Add(kNearToFar, call(&Hub::EnterNearToFar), {}, {});
    mStagePerformer.SetNextStage(kFarView);
}

// The ponies' listeners last only as long as this stage. The touch surface comes on later, when
// the camera has arrived.
void MainSceneSelect::EnterFarView() {
    for (SelectPlayerAI* pony : mPlayers) {
        pony->OnSelected.Add(this, [this](SelectPlayerAI* tapped) { OnPlayerSelected(tapped); });
        pony->OnTouchTips.Add(this, [this](SelectPlayerAI*) { OnTouchDogTips(); });
    }
    MoveCamera(
        mFarCamera, kReturnTime, [this] { mMainTouch->Enable(true); }, Ease::OutBack);
}

// With the listeners gone, a tap cannot change mSelectPlayer through them while the camera is
// following that pony.
void MainSceneSelect::ExitFarView() {
    for (SelectPlayerAI* pony : mPlayers) {
        pony->OnSelected.Remove(this);
        pony->OnTouchTips.Remove(this);
    }
    mMainTouch->Enable(false);
}

void MainSceneSelect::EnterFarToNear() {
    // A pan still running would pull against the follow.
    Tweens::Kill(CameraNode());
    mAutoMovingFactor = 0;
    Common::PlaySoundEffect("Common:button");
    for (SelectPlayerAI* pony : mPlayers) {
        pony->OnBeCalled.Add(this, [this](SelectPlayerAI* called) { OnDogBeCalled(called); });
    }
    mCanAutoMoveCamera = true;
}

// Needs a selected pony, which OnTouchDogTips checks before it asks for this stage. Only x follows
// the pony; the other coordinates head for the far camera's marker.
void MainSceneSelect::FollowCalledPony() {
    if (!mCanAutoMoveCamera) return;
    Vector3 target = mFarCamera->Position();
    target.x = mSelectPlayer->Node()->Position().x;
    // The factor takes a second to reach 1. Half a second in, a frame of 0.02 s closes 0.02 * 4 *
    // 0.5, or 4 percent of the gap, and later 8 percent.
    CameraNode()->SetPosition(
        Lerp(CameraNode()->Position(), target, Time::Delta() * kFollowRate * mAutoMovingFactor));
    mAutoMovingFactor = Clamp01(mAutoMovingFactor + Time::Delta());
}

// Stops the camera where it is and opens the ring of games. When that hides, OnGameHide starts the
// way back.
void MainSceneSelect::OnDogBeCalled(SelectPlayerAI* pony) {
    mCanAutoMoveCamera = false;
    PData.GameBox->Open(true);
    pony->OnBeCalled.Remove(this);
}

// The far view is entered only on arrival, so the touch surface stays off on the way. Meanwhile
// the called pony gets its own leaving stage and the others go back to roaming.
void MainSceneSelect::EnterNearToFar() {
    MoveCamera(
        mFarCamera, kReturnTime, [this] { mStagePerformer.SetNextStage(kFarView); }, Ease::Linear);
    for (SelectPlayerAI* pony : mPlayers) {
        pony->Stage().SetNextStage(pony == mSelectPlayer ? PonyStage::kLyingOnScreenLeave
                                                         : PonyStage::kAIRoam);
    }
}

void MainSceneSelect::OnMainTouchTouchBegin() {
    mTouchCameraPos = CameraNode()->Position();
}

void MainSceneSelect::OnMainTouchMoving(Vector2 delta) {
    // Deltas add to the target, not to the camera's lagging position. From x = 0 a delta of 100
    // leads to -0.3; from 1.7 a delta of -100 would give 2 and is held at 1.8.
    PanTo(Clamp(mTouchCameraPos.x + delta.x * kPanRate, kPanLeft, kPanRight), kPanTime);
}

void MainSceneSelect::OnMainTouchTouchEnd() {
    const float x = mTouchCameraPos.x;
    // Moves are already clamped, so this concerns a touch without a pan while the camera stands
    // outside the range: 2 goes back to 1.75, but 1.78 stays.
    if (x < kPanLeft || x > kPanRight) PanTo(Clamp(x, kPanLeft, kSnapRight), kSnapTime);
}

void MainSceneSelect::PanTo(float x, float seconds) {
    // A finger that came down before the surface was switched off must not stop the camera on its way
    // back: the surface is only switched on again when it has arrived.
    if (!mMainTouch->Node()->Get<Collider>()->IsEnabled()) return;
    // Kept as the new target even before the tween gets there, since the next move message starts
    // from it.
    mTouchCameraPos.x = x;
    Tweens::Kill(CameraNode());
    Tweens::Move(CameraNode(), mTouchCameraPos, seconds).SetEase(Ease::Linear);
}

}  // namespace fw
