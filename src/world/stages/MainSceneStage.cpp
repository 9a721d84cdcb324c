/*
 * Gives the stages of the castle world their common tools: short ways to the pony, camera, ground
 * and buildings, and the steps that several of them take on entry and exit. The objects are looked
 * up through Main at each call, so Main must be set before any of the helpers that use them.
 * Listeners are registered under the stage itself, which is how StopListening finds them again.
 */
#include "world/stages/MainSceneStage.h"

#include "core/widgets/WidgetEventDelegate.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "toolkit/touch/DragObject.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/camera/CameraMoveZoom.h"
#include "world/pony/MainPlayer.h"

namespace fw {
namespace {

// Removal goes by listener, so what others have added to the same object stays.
void Forget(DragObject& touchable, const Object* listener) {
    touchable.OnTouchBegin.Remove(listener);
    touchable.OnMoving.Remove(listener);
    touchable.OnTouchEnd.Remove(listener);
}

}  // namespace

void MainSceneStage::SlideIn(SceneNode* button, const Vector3& from, const Vector3& to) {
    constexpr float kSeconds = 0.45f;
    constexpr float kDelay = 0.5f;
    button->SetActive(true);
    // The button is placed at once and waits at `from` through the delay. It arrives 0.95 seconds
    // after the call, and OutBack carries it slightly past `to` before it settles.
    button->SetLocalPosition(from);
    Tweens::MoveLocal(button, to, kSeconds).SetEase(Ease::OutBack).SetDelay(kDelay);
}

Vector2 MainSceneStage::TouchPosition() {
    const TouchRecord* touch = TouchDispatcher::Current();
    // Without a current touch, the last known position is the answer.
    return touch ? touch->Position : TouchDispatcher::LastPosition();
}

MainPlayer& MainSceneStage::Pony() const {
    return *Main->PData.MainPony;
}

CameraMoveZoom& MainSceneStage::View() const {
    return *Main->PData.MoveZoomCamera;
}

WidgetEventDelegate& MainSceneStage::GroundTouches() const {
    return *Main->PData.GridsShower->Get<WidgetEventDelegate>();
}

const std::vector<Handle<BuildingUnit>>& MainSceneStage::Buildings() const {
    return Main->PData.BuildMap->QueryBuildUnits();
}

void MainSceneStage::TakeCamera(const SceneNode* marker, bool allowGestures) const {
    Main->ReloadCameraParams(marker);
    View().Play(true);
    // Both switches are written on each call, so a stage does not inherit the gestures of the one
    // before it.
    View().CanMove = allowGestures;
    View().CanZoom = allowGestures;
}

void MainSceneStage::RestoreCameraSmoothness() const {
    View().MoveSmoothness = Main->PData.OldCameraMoveSmoothness;
}

void MainSceneStage::HideGridOverlay() const {
    Main->PData.GridsShower->Get<MeshRenderer>()->SetEnabled(false);
}

void MainSceneStage::SetBuildingsTouchable(bool touchable) const {
    for (BuildingUnit* building : Buildings()) {
        building->TouchBox()->SetEnabled(touchable);
        building->SetNeedTouchEffect(touchable);
    }
}

// Unlike SetBuildingsTouchable(false), this leaves the buildings' touch effect setting as it is.
void MainSceneStage::SwitchOffBuildingColliders() const {
    for (BuildingUnit* building : Buildings()) building->TouchBox()->SetEnabled(false);
}

SceneNode* MainSceneStage::ShowOnGoback(const std::string& sprite) const {
    SceneNode* button = Main->GetGameMenu()->FindChild("Goback");
    button->Get<Button>()->SetNormalSprite(sprite);
    return button;
}

void MainSceneStage::StopListening() const {
    GroundTouches().OnTouchBegin.Remove(this);
    GroundTouches().OnMoving.Remove(this);
    GroundTouches().OnTouchEnd.Remove(this);
    Forget(*Pony().DragObj, this);
    for (BuildingUnit* building : Buildings()) Forget(*building->DragObj(), this);
}

}  // namespace fw
