/*
 * Runs the flight by raising the level that touches are projected onto, so that a finger on the
 * pony or on the map gives a target at flying height. Entry fills free places with pickups, makes
 * the pony solid and starts its take-off. Further pickups come whenever GameManager raises
 * OnCreateNewTrigger. Exit takes back the pickups, the solid body, the raised level and the
 * listeners, so entry and exit must be changed together.
 */
#include "world/stages/MainScene_Fly.h"

#include "core/progress/GameManager.h"
#include "core/widgets/WidgetEventDelegate.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "toolkit/popups/PopupBoxBase.h"
#include "toolkit/touch/DragObject.h"
#include "toolkit/widgets/MainProgressBar.h"
#include "world/MainScene.h"
#include "world/camera/CameraMoveZoom.h"
#include "world/pickups/MainTrigger.h"
#include "world/pony/MainPlayer.h"

namespace fw {
namespace {

constexpr int kFirstPickupKey = 1001;
constexpr int kLastPickupKey = 1011;
/// No pickup appears this near the pony.
constexpr float kPickupClearance = 3;
const Vector2 kFollowMin{0.3f, 0.2f};
const Vector2 kFollowMax{0.7f, 0.6f};

}  // namespace

void MainScene_Fly::Init() {
    const std::vector<SceneNode*>& places = SceneNode::Find("_TriggerRoot")->Children();
    mTriggerLocations.assign(places.begin(), places.end());
}

void MainScene_Fly::OnStageEnter(Stage&) {
    InitTriggers();
    // Pan and zoom are off because dragging the map steers the pony here.
    TakeCamera(Main->PData.FlyCameraPosSign, false);
    // Only a solid pony collides with the pickups.
    Pony().BodyBox->SetTrigger(false);
    Pony().SetStage(MainPlayer::PlayerStage::BeginFly, MainPlayer::kAtOnce);
    SetLevel(Main->PonyFlyHeight, Main->PonyFlySpeed, Main->PonyFlyAcceleration);
    SetBuildingsTouchable(false);
    HideGridOverlay();
    ListenToTouches();
    GameManager::Instance().OnCreateNewTrigger.Add(this, [this] { OnCreateTrigger(); });
}

void MainScene_Fly::OnStageUpdate(Stage&) {
    // The view is told to keep the pony between 0.3 and 0.7 of its width and 0.2 and 0.6 of its
    // height.
    View().LimitTargetInViewPortRegion(Pony().Node()->Position(), kFollowMin, kFollowMax);
}

void MainScene_Fly::OnStageExit(Stage&) {
    DestroyAllTriggers();
    Pony().BodyBox->SetTrigger(true);
    Pony().Agent()->SetEnabled(true);
    // Height 0 brings the touch level back to the ground, along with the roaming speed and
    // acceleration.
    SetLevel(0, Main->PonyRoamMaxSpeed, Main->PonyRoamAcceleration);
    SetBuildingsTouchable(true);
    StopListening();
    GameManager::Instance().OnCreateNewTrigger.Remove(this);
    if (Main->PData.FlyProgressBar) Main->PData.FlyProgressBar->Hide();
}

void MainScene_Fly::SetLevel(float height, float speed, float acceleration) const {
    Main->PData.GroundPlane = Plane::Through({0, height, 0}, kUp);
    Pony().Agent()->Speed = speed;
    Pony().Agent()->Acceleration = acceleration;
}

void MainScene_Fly::ListenToTouches() {
    Pony().DragObj->OnMoving.Add(this, std::bind_front(&MainScene_Fly::OnPonyMoving, this));
    Pony().DragObj->OnTouchEnd.Add(this, OnTouchPonyEnd);
    GroundTouches().OnMoving.Add(this, [this](WidgetEventDelegate*) { OnMapMoving(); });
    GroundTouches().OnTouchEnd.Add(this, [this](WidgetEventDelegate*) { OnTouchMapEnd(); });
}

bool MainScene_Fly::OnPonyMoving(DragObject* sender, Vector2) const {
    Pony().MoveTo(Main->TouchedGround());
    // When a popup is open, this event still sends the pony on, but the drag then loses its focus.
    if (PopupBoxBase::PopupCount > 0) sender->RemoveEventFocus();
    return false;
}

// Serves the release as well, through OnTouchMapEnd, so a tap on the map without a drag also sends
// the pony there.
void MainScene_Fly::OnMapMoving() const {
    Pony().MoveTo(Main->TouchedGround());
    if (PopupBoxBase::PopupCount > 0) TouchDispatcher::DropCurrentOr(kNoTouch);
}

void MainScene_Fly::InitTriggers() {
    // Fewer pickups than TriggerCount appear when the suitable places run out.
    for (int i = 0; i < GameManager::Instance().TriggerCount; ++i) OnCreateTrigger();
}

void MainScene_Fly::DestroyAllTriggers() const {
    for (const SceneNode* location : mTriggerLocations) {
        // PickLocation offers only empty places, so the first child is the one pickup a place can
        // hold.
        if (SceneNode* pickup = location->Child(0)) pickup->Destroy();
    }
}

void MainScene_Fly::OnCreateTrigger() {
    if (SceneNode* location = PickLocation()) {
        // The upper bound is exclusive, hence the + 1: keys run from 1001 to 1011.
        const int key = Random::Range(kFirstPickupKey, kLastPickupKey + 1);
        MainTrigger::CreateByType(std::to_string(key), location, Main);
    }
}

SceneNode* MainScene_Fly::PickLocation() const {
    std::vector<SceneNode*> candidates;
    for (SceneNode* location : mTriggerLocations) {
        // Only the horizontal distance counts, so the pony's height does not matter. An offset of
        // 2 in both x and z is about 2.83 and too near, while 3 and 1 give about 3.16 and pass.
        const Vector3 away = location->Position() - Pony().Node()->Position();
        if (location->ChildCount() == 0 && std::hypot(away.x, away.z) > kPickupClearance) {
            candidates.push_back(location);
        }
    }
    // Null when every place is taken or too near, and then OnCreateTrigger makes nothing.
    return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace fw
