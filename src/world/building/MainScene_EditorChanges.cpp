// What changes the town: buying, putting down, turning, copying and removing.

#include "core/progress/GameManager.h"
#include "core/progress/UserData.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "tables/BuildingTemplate.h"
#include "toolkit/touch/DragObject.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/building/MainScene_Editor.h"
#include "world/building/grid/Layout.h"
#include "world/building/shop/BuildingShop.h"
#include "world/camera/CameraMoveZoom.h"

namespace fw {
namespace {

/// From the camera to the ground while a bought building is dragged in.
constexpr float kPurchaseDistance = 80;
/// Where a copy, or a building that was sent back, is shown in the viewport.
constexpr Vector2 kShowAnchor{0.5f, 0.3f};
constexpr float kVanishDelay = 0.3f;
constexpr float kVanishTime = 0.3f;
// Has to stay longer than kVanishDelay + kVanishTime, 0.6 s, or the node would go before it has
// finished shrinking.
constexpr float kRemovalTime = 1;
constexpr Color kVanishedMarker{0, 1, 0, 0};

// Exactly the price is enough. Asked after a purchase, it tells whether one more can be paid for.
bool CanAfford(const BuildingTemplate& building) {
    return GameManager::Instance().QueryGemCount() >= building.GemPrice;
}

}  // namespace

void MainScene_Editor::OnDragItemOut(BuildingShopItem* item, int senderID) {
    if (!mIsEditing) return;
    OnTouchMapBegin();
    // Putting a new building down has opened it again.
    mBuildingShop->Close();
    // The new building is already selected and listening when it takes over the finger below.
    // OnTouchBuildBegin therefore treats that press as one on the selection and starts no hold.
    BuildingUnit* unit = BuyAndLift(item->Key(), 0);
    if (!unit) return;
    unit->DragObj()->OccupyEventFocus(senderID);
    // Taking the touch over counts as a press, and its release must not pass for a second tap.
    mIsMoved = true;
    unit->SetPos(Main->TouchedGround(), true);
    View().SetCameraDisToGround(kPurchaseDistance);
}

// Gems are taken only once the building exists, so a failed creation costs nothing. The caller
// must have put down the former selection, which is overwritten here, and must give the new
// building its position.
BuildingUnit* MainScene_Editor::BuyAndLift(int key, int rotate) {
    BuildingUnit* unit = Map().CreateBuildingUnit(key, rotate);
    if (!unit) return nullptr;
    BuyBuilding(*unit->Template);
    ListenTo(*unit);
    mSelectBuildUnit = unit;
    ShowGrids();
    return unit;
}

// The selection is cleared first, so that OnBuildMoving and OnTouchBuildEnd ignore a finger still
// on the building. The pending hold has to be cancelled too, since OnPickUpUnits uses the
// selection without a null check.
void MainScene_Editor::PutDownSelection() {
    BuildingUnit* unit = std::exchange(mSelectBuildUnit, nullptr);
    if (!unit) return;
    // A finger that still holds the building holds nothing from now on.
    CancelHold();
    AllowCameraGestures(true);
    PlaceBuildUnit(*unit, false, true);
}

// Also called for a building that was selected but never lifted; then only the grid and the arrows
// are hidden. A lifted one is placed and saved if it fits, recycled if it is new or removal is
// forced, and otherwise sent back.
void MainScene_Editor::PlaceBuildUnit(BuildingUnit& unit, bool forceRemoveIfCannotPlace,
                                      bool needAutoOpenBuildingShop) {
    HideGrids();
    unit.HideCopyArrows();
    if (!unit.IsPickedUp()) return;
    // Opens the shop even if the new building turns out not to fit and is refunded below.
    if (needAutoOpenBuildingShop && unit.IsNewBuilding() && unit.NeedOpenShop()) mBuildingShop->Open();
    if (IsUnitCanPlaced(unit)) {
        Map().PlaceBuildUnit(&unit, unit.GetPos(), false);
        SaveBuildingArchives();
    } else if (unit.IsNewBuilding() || forceRemoveIfCannotPlace) {
        RecycleBuildUnit(unit);
    } else {
        // The rotation is restored before the position, because the cells covered at the last
        // place depend on it.
        if (unit.RotateValue() != unit.GetLastPlaceRotate()) unit.SetRotateValue(unit.GetLastPlaceRotate());
        Map().PlaceBuildUnit(&unit, unit.GetLastPlacePos(), true);
        FrameBuilding(unit, kShowAnchor);
    }
}

void MainScene_Editor::RecycleBuildUnit(BuildingUnit& unit) {
    HideGrids();
    unit.DragObj()->SetEnabled(false);
    unit.DragObj()->Destroy();
    unit.TouchBox()->SetEnabled(false);

    SceneNode* model = unit.RendererRoot();
    Tweens::Kill(model);
    Tweens::Scale(model, kZero, kVanishTime).SetEase(Ease::InBack).SetDelay(kVanishDelay);
    Tweens::TurnLocal(model, {0, 360, 0}, kVanishTime)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetDelay(kVanishDelay);
    for (MeshRenderer* marker : unit.GridsRoot()->GetAllInChildren<MeshRenderer>(true)) {
        TweenColor(marker->OwnMaterial(), kVanishedMarker, kVanishTime).SetEase(Ease::Linear);
    }

    SellBuilding(*unit.Template);
    SaveBuildingArchives();
    unit.Node()->DestroyAfter(kRemovalTime);
}

// Rewrites the whole layout each time. The end mark follows every entry, the last one included,
// and a town without buildings stores an empty text.
void MainScene_Editor::SaveBuildingArchives() const {
    std::string text;
    for (const BuildingUnit* unit : Buildings()) text += unit->GetArchivesStr() + Layout::kEntryEnd;
    UserData::Instance().SetValue(Layout::kSavedKey, text);
}

void MainScene_Editor::BuyBuilding(const BuildingTemplate& building) const {
    Main->PData.PlayerInfoBox->MinusGem(building.GemPrice);
}

void MainScene_Editor::SellBuilding(const BuildingTemplate& building) const {
    Main->PData.PlayerInfoBox->AddGem(building.GemPrice);
}

// Needs a selection. Remove clears it before recycling, so that later touch events no longer match
// the vanishing building.
void MainScene_Editor::OnClickOpButton(BuildOperateBox::ButtonType button) {
    BuildingUnit& unit = *mSelectBuildUnit;
    switch (button) {
        case BuildOperateBox::ButtonType::Remove: mSelectBuildUnit = nullptr; return RecycleBuildUnit(unit);
        case BuildOperateBox::ButtonType::Place: return PutDownSelection();
        case BuildOperateBox::ButtonType::Copy: return OnShowUnitArrowsHint();
        case BuildOperateBox::ButtonType::Rotate:
            unit.SetRotateValue(unit.RotateValue() + 1);
            // The turned footprint can reach past the edge. On a grid 10 wide, a building at X = 9
            // whose footprint now has Max.X = 3 is moved to X = 7. The button states are worked
            // out afterwards, as both the turn and the move can change what fits.
            unit.SetPos(Map().Cells().Clamp(unit.GetFootprint(), unit.GetPos()), false);
            return BuildOperateBox::ChangeBtnState(&unit, unit.Template->CanRotate, IsUnitCanCopy(unit),
                                                   IsUnitCanPlaced(unit), true);
    }
}

// The search for a free neighbouring place comes last, so it is skipped when the template or the
// gems already rule out a copy.
bool MainScene_Editor::IsUnitCanCopy(const BuildingUnit& unit) const {
    return unit.Template->CanCopy && CanAfford(*unit.Template) && CalcUnitCanPlaceDicection(unit) != 0;
}

bool MainScene_Editor::IsUnitCanPlaced(const BuildingUnit& unit) const {
    return Map().CanPlaceBuildUnit(&unit, unit.GetPos());
}

// Collects the directions as bits, so the UnitDirection values must not share any. Zero means
// there is no room on any side.
int MainScene_Editor::CalcUnitCanPlaceDicection(const BuildingUnit& unit) const {
    using enum UnitDirection;
    int directions = 0;
    for (const UnitDirection direction : {Up, Left, Right, Down}) {
        if (Map().CanPlaceBuildUnitInWhere(unit.Template->key, unit.GetPos(), direction)) {
            directions |= static_cast<int>(direction);
        }
    }
    return directions;
}

// The callback compares the building with the selection of that moment, so an arrow of a building
// that has since been put down or removed does nothing.
void MainScene_Editor::OnShowUnitArrowsHint() {
    BuildingUnit* unit = mSelectBuildUnit;
    unit->ShowCopyArrows(CalcUnitCanPlaceDicection(*unit), [this, unit](UnitDirection direction) {
        if (unit == mSelectBuildUnit) CopySelection(direction);
    });
}

// Puts down the source and buys its copy as the new selection. The target is worked out first,
// from where the source is now. Forced removal means the source either stays there or vanishes,
// but never jumps back to an older place away from its copy.
void MainScene_Editor::CopySelection(UnitDirection direction) {
    BuildingUnit& source = *std::exchange(mSelectBuildUnit, nullptr);
    const BuildingPos target =
        Map().CalcTheMapPosOfAroundUnit(source.Template->key, source.GetPos(), direction);
    PlaceBuildUnit(source, true, false);

    // The source may just have been recycled; its key and rotation can still be read because its
    // node is destroyed only after kRemovalTime.
    BuildingUnit* copy = BuyAndLift(source.Key, source.RotateValue());
    if (!copy) return;
    // Keeps PlaceBuildUnit from opening the shop when the copy is put down.
    copy->SetNeedOpenShop(false);
    copy->SetPos(target, true);
    View().MoveToTarget(Map().CalcLocalPosByMapPos(target), kShowAnchor);
    // Lets the player go on copying in a row. With 250 gems and a price of 100, the first copy
    // leaves 150 and shows arrows, the second leaves 50 and shows none.
    if (CanAfford(*copy->Template)) OnShowUnitArrowsHint();
}

}  // namespace fw
