/*
 * Runs the stage in which a touch walks the pony about, by adding touch handlers on entry and
 * dropping them on exit. Entry places the pony before the camera, then subscribes to the buildings
 * and the ground. A touch on the pony starts a repeating camera check, which the release or the
 * stage's exit cancels. A touch on the ground clears mIsMoved, a drag sets it, and the release
 * reads it to tell a tap from a pan.
 */
#include "world/stages/MainScene_Standard.h"

#include "core/GameLayers.h"
#include "core/widgets/WidgetEventDelegate.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Widget.h"
#include "ponies/ring/GuidePlanel.h"
#include "toolkit/touch/DragObject.h"
#include "world/MainScene.h"
#include "world/building/BuildingUnit.h"
#include "world/camera/CameraMoveZoom.h"
#include "world/pony/MainPlayer.h"
#include "world/stages/StageViewSwitch.h"

namespace fw {
namespace {

constexpr float kPonyScale = 2;
constexpr float kGobackSize = 90;
const Vector3 kFlightButtonAway{128, 0, 0};

// How the camera follows a pony that is led along.
constexpr const char* kFollowCall = "OnLimitPonyInViewPortRegion";
constexpr float kFollowInterval = 0.15f;
constexpr float kFollowSmoothness = 2;
// The pony is held within the middle of the view on both axes, 0.7 - 0.3 = 0.4 of its width and
// height.
const Vector2 kFollowMin{0.3f, 0.3f};
const Vector2 kFollowMax{0.7f, 0.7f};

}  // namespace

void MainScene_Standard::OnStageEnter(Stage&) {
    ShowOnGoback("Btn_Home");
    SlideIn(Main->PData.ViewSwitchButton->Node(), kFlightButtonAway, kZero);
    Main->ShowEditorBtn();

    Pony().SetStage(MainPlayer::PlayerStage::StandardIdle, MainPlayer::kAtOnce);
    ListenToPony();
    Pony().ReturnToSpawn();
    Pony().Agent()->SetEnabled(true);
    Pony().Node()->SetLocalScale(Vector3(kPonyScale));

    TakeCamera(Main->PData.StandardCameraPosSign, true);
    View().ObstacleLayer = MaskOf(kCharLayer);
    // Reads the pony's position, so ReturnToSpawn has to run first; otherwise the camera would aim
    // at the place where the pony stood before.
    View().MoveToTarget(Pony().Node()->Position());
    View().FixPositionToDest();

    for (BuildingUnit* building : Buildings()) {
        building->DragObj()->OnTouchBegin.Add(
            this, std::bind_front(&MainScene_Standard::OnTouchBuildingBegin, this));
    }
    SetBuildingsTouchable(true);
    HideGridOverlay();
    ListenToGround();
    Main->PData.ViewSwitchButton->InitTimeLimit();
}

void MainScene_Standard::OnStageExit(Stage&) {
    Main->PData.EditButton->SetActive(false);
    // The hint points at that button, and comes back with it.
    GuidePlanel::Hide();
    Main->PData.ViewSwitchButton->Node()->SetActive(false);
    StopListening();
    // The release that would have ended it is no longer heard.
    CancelCalls(kFollowCall);
    SwitchOffBuildingColliders();
    // A pony drag may have left kFollowSmoothness in force, since OnTouchPonyEnd does not reset
    // it.
    RestoreCameraSmoothness();
    ShowOnGoback("Btn_Goback")->GetInChildren<Widget>(true)->SetSize(Vector2(kGobackSize));
}

void MainScene_Standard::ListenToPony() {
    DragObject& touches = *Pony().DragObj;
    touches.OnTouchBegin.Add(this, std::bind_front(&MainScene_Standard::OnTouchPonyBegin, this));
    touches.OnMoving.Add(this, std::bind_front(&MainScene_Standard::OnPonyMoving, this));
    touches.OnTouchEnd.Add(this, std::bind_front(&MainScene_Standard::OnTouchPonyEnd, this));
}

bool MainScene_Standard::OnTouchPonyBegin(DragObject*) {
    // Cancelling first keeps a single repeating call under this name, even if a touch begins
    // before the last one's release was heard.
    CancelCalls(kFollowCall);
    CallEvery(kFollowCall, 0, kFollowInterval, [this] { OnLimitPonyInViewPortRegion(); });
    // Outlasts the release, until a touch on the ground or a building, or the stage's exit,
    // restores the usual value.
    View().MoveSmoothness = kFollowSmoothness;
    return false;
}

bool MainScene_Standard::OnPonyMoving(DragObject*, Vector2) const {
    // The delta is not used: each move sends the pony to the ground point now under the touch.
    Pony().MoveTo(Main->TouchedGround());
    return false;
}

bool MainScene_Standard::OnTouchPonyEnd(DragObject*) {
    CancelCalls(kFollowCall);
    return true;
}

void MainScene_Standard::OnLimitPonyInViewPortRegion() const {
    View().LimitTargetInViewPortRegion(Pony().Node()->Position(), kFollowMin, kFollowMax);
}

bool MainScene_Standard::OnTouchBuildingBegin(DragObject*) const {
    RestoreCameraSmoothness();
    return false;
}

void MainScene_Standard::ListenToGround() {
    GroundTouches().OnTouchBegin.Add(this, [this](WidgetEventDelegate*) { OnTouchMapBegin(); });
    GroundTouches().OnMoving.Add(this, [this](WidgetEventDelegate*) { OnMapMoving(); });
    GroundTouches().OnTouchEnd.Add(this, [this](WidgetEventDelegate*) { OnTouchMapEnd(); });
}

void MainScene_Standard::OnTouchMapBegin() {
    mIsMoved = false;
    RestoreCameraSmoothness();
}

void MainScene_Standard::OnTouchMapEnd() const {
    // Press and release without a move leaves mIsMoved false and the pony walks; one OnMapMoving
    // in between makes the release do nothing.
    if (!mIsMoved) Pony().MoveTo(Main->TouchedGround());
}

}  // namespace fw
