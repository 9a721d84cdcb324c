/*
 * Shows the pony close up and turns stroking into caresses. Entry puts the pony on its spawn, aims
 * a fixed camera at it and moves the info box away. Drags on the pony then add up until they are
 * long enough for the caress stage, which returns to idling by itself. Exit undoes the changes to
 * the agent, the camera's smoothness and the info box.
 */
#include "world/stages/MainScene_NearView.h"

#include "engine/navigation/NavAgent.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "toolkit/touch/DragObject.h"
#include "world/MainScene.h"
#include "world/building/BuildingUnit.h"
#include "world/camera/CameraMoveZoom.h"
#include "world/pony/MainPlayer.h"

namespace fw {
namespace {

const Vector3 kInfoBoxAway{600, 0, 0};
const Vector2 kPonyAnchor{0.5f, 0.2f};
/// UI units of stroking for one caress.
constexpr float kStrokeLength = 600;
constexpr float kCaressRest = 0.3f;

}  // namespace

void MainScene_NearView::OnStageEnter(Stage&) {
    Main->PData.PlayerInfoBox->Node()->SetLocalPosition(kInfoBoxAway);
    Pony().SetStage(MainPlayer::PlayerStage::NearViewIdle, MainPlayer::kAtOnce);
    ListenToStrokes();
    Pony().ReturnToSpawn();
    // Must follow ReturnToSpawn, which leaves the pony unturned.
    Pony().Node()->SetEuler({0, 180, 0});

    TakeCamera(Main->PData.NearViewCameraPosSign, false);
    // Uses the pony's position, so the pony has to be on its spawn by now.
    View().MoveToTarget(Pony().Node()->Position(), kPonyAnchor);
    View().FixPositionToDest();

    HideGridOverlay();
    for (BuildingUnit* building : Buildings()) {
        building->DragObj()->OnTouchEnd.Add(this, [](DragObject*) { return true; });
    }
    SetBuildingsTouchable(true);
}

void MainScene_NearView::OnStageExit(Stage&) {
    HideGridOverlay();
    StopListening();
    // ReturnToSpawn left the agent off.
    Pony().Agent()->SetEnabled(true);
    RestoreCameraSmoothness();
    SwitchOffBuildingColliders();
    Main->PData.PlayerInfoBox->Node()->SetLocalPosition(kZero);
}

void MainScene_NearView::ListenToStrokes() {
    DragObject& touches = *Pony().DragObj;
    touches.OnTouchBegin.Add(this, std::bind_front(&MainScene_NearView::OnTouchPonyBegin, this));
    touches.OnMoving.Add(this, std::bind_front(&MainScene_NearView::OnPonyMoving, this));
    touches.OnTouchEnd.Add(this, OnTouchPonyEnd);
}

bool MainScene_NearView::OnTouchPonyBegin(DragObject*) {
    mTouchValue = 0;
    return false;
}

bool MainScene_NearView::OnPonyMoving(DragObject*, Vector2 delta) {
    // Moves of 250, 250 and 150 units make 650 and trigger a caress, while exactly 600 does not.
    // The surplus is dropped, and the count restarts even if SetStage refuses because the present
    // stage is younger than kCaressRest.
    mTouchValue += glm::length(delta);
    if (mTouchValue > kStrokeLength) {
        mTouchValue = 0;
        Pony().SetStage(MainPlayer::PlayerStage::NearViewBodyCaressed, kCaressRest);
    }
    return false;
}

}  // namespace fw
