// How touches select, lift and move buildings.

#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"
#include "tables/BuildingTemplate.h"
#include "toolkit/touch/DragObject.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/building/MainScene_Editor.h"
#include "world/building/shop/BuildingShop.h"
#include "world/building/widgets/JumpArrows.h"
#include "world/camera/CameraMoveZoom.h"

namespace fw {
namespace {

constexpr float kHoldTime = 0.5f;
constexpr float kSecondTapTime = 0.3f;
constexpr const char* kHoldCall = "OnPickUpUnits";
constexpr const char* kSecondTapCall = "OnCancelAutoPlace";
/// The part of the viewport that a dragged building is kept in.
constexpr Vector2 kDragRegionMin{0.2f, 0.2f};
constexpr Vector2 kDragRegionMax{0.8f, 0.8f};
/// Low enough to leave room for the operation box.
constexpr Vector2 kOperateAnchor{0.5f, 0.25f};

}  // namespace

// The handlers keep a reference to the building, so it must outlive its drag object's events.
// SetNeedTouchEffect(false) keeps a tap from also setting off the building's own reaction in
// OnTouchSelfEnd.
void MainScene_Editor::ListenTo(BuildingUnit& unit) {
    DragObject* drag = unit.DragObj();
    drag->OnTouchBegin.Add(this, [this, &unit](DragObject*) {
        OnTouchBuildBegin(unit);
        return true;
    });
    drag->OnTouchEnd.Add(this, [this, &unit](DragObject*) {
        OnTouchBuildEnd(unit);
        return true;
    });
    drag->OnMoving.Add(this, [this, &unit](DragObject*, Vector2) {
        OnBuildMoving(unit);
        return true;
    });
    unit.TouchBox()->SetEnabled(true);
    unit.SetNeedTouchEffect(false);
}

void MainScene_Editor::OnTouchBuildBegin(BuildingUnit& unit) {
    mIsMoved = false;
    mCanAutoPlace = true;
    if (&unit == mSelectBuildUnit) {
        // An older timer would cut this press short: with presses at 0 and 0.2 s, the first timer
        // would fire only 0.1 s into the second press.
        CancelCalls(kSecondTapCall);
        CallAfter(kSecondTapCall, kSecondTapTime, [this] { mCanAutoPlace = false; });
        BuildOperateBox::CloseAll();
        AllowCameraGestures(false);
    } else {
        // Has to come before the hold is scheduled, because putting down the former selection
        // cancels the pending hold call.
        OnTouchMapBegin();
        mSelectBuildUnit = &unit;
        JumpArrows::Show(&unit, kHoldTime);
        CallAfter(kHoldCall, kHoldTime, [this] { OnPickUpUnits(); });
    }
    unit.HideCopyArrows();
}

void MainScene_Editor::CancelHold() {
    CancelCalls(kHoldCall);
    JumpArrows::CloseAll();
}

// Runs when a finger has rested for 0.5 s. Setting mIsMoved keeps the release from counting as a
// second tap, which would put the building straight down again; no timer has cleared mCanAutoPlace
// in this case.
void MainScene_Editor::OnPickUpUnits() {
    ShowGrids();
    if (!mSelectBuildUnit->IsPickedUp()) Map().PickUpBuildUnit(mSelectBuildUnit);
    AllowCameraGestures(false);
    mIsMoved = true;
}

void MainScene_Editor::OnBuildMoving(BuildingUnit& unit) {
    // Another finger may have taken the selection away from this one.
    if (&unit != mSelectBuildUnit) return;
    // Any movement ends the hold, so a drag that starts on an unlifted building pans the camera
    // and can no longer lift it.
    CancelHold();
    mIsMoved = true;
    if (!unit.IsPickedUp()) return;
    const BuildingPos before = unit.GetPos();
    // SetPos returns the resulting cell, so the camera is adjusted only when the building has
    // changed cells, not on every movement.
    if (unit.SetPos(Main->TouchedGround(), false) != before) {
        View().LimitTargetInViewPortRegion(Map().CalcLocalPosByMapPos(unit.GetPos()), kDragRegionMin,
                                           kDragRegionMax);
    }
}

// An unselected building is lifted by a 0.2 s tap, and a second such tap puts it down. A 0.4 s
// press on the lifted building, or a drag, leaves it lifted and brings the operation box back with
// fresh button states.
void MainScene_Editor::OnTouchBuildEnd(BuildingUnit& unit) {
    if (&unit != mSelectBuildUnit) return;
    CancelHold();
    AllowCameraGestures(true);
    if (unit.IsPickedUp()) {
        if (!mIsMoved && mCanAutoPlace) return PutDownSelection();
    } else if (mIsMoved) {
        // The touch only panned the camera.
        mSelectBuildUnit = nullptr;
        return;
    } else {
        Map().PickUpBuildUnit(&unit);
    }
    ShowGrids();
    BuildOperateBox::Show(
        &unit, [this](BuildOperateBox::ButtonType button) { OnClickOpButton(button); },
        unit.Template->CanRotate, IsUnitCanCopy(unit), IsUnitCanPlaced(unit), true);
    FrameBuilding(unit, kOperateAnchor);
}

// The common way to end whatever is going on; it also works without a selection. The smoothness is
// restored last, since putting a building down may frame it and change the smoothness.
void MainScene_Editor::OnTouchMapBegin() {
    mBuildingShop->Close();
    BuildOperateBox::CloseAll();
    PutDownSelection();
    RestoreCameraSmoothness();
}

}  // namespace fw
