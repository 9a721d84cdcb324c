#pragma once

#include "world/building/widgets/BuildOperateBox.h"
#include "world/stages/MainSceneStage.h"

namespace fw {

class BuildingMap;
class BuildingShop;
class BuildingShopItem;
class Material;
struct BuildingTemplate;
enum class UnitDirection;

/// The stage in which the player builds the town. A tap or a hold lifts a building, a drag then moves it, and
/// a touch elsewhere or a second tap puts it down. At most one building is selected, and only that one can be
/// off the grid. A building is paid for when it appears, and refunded in full when it goes.
///
/// It needs the node "DarkMask", with a renderer, somewhere below "Art".
class MainScene_Editor : public MainSceneStage {
public:
    /// A Button on its root.
    static constexpr const char* kBackButtonTemplate = "UI/Game/NodeTemplates/Main/EditGoback";

    void Init() override;
    void OnStageEnter(Stage& stage) override;
    void OnStageExit(Stage& stage) override;

    /// A lifted building is in no saved layout, so these two put it down before the game can be ended.
    void HandleApplicationPause(bool paused) override;
    void HandleApplicationQuit() override { HandleApplicationPause(true); }

    /// Null when there is none.
    BuildingUnit* Selected() const;

private:
    BuildingMap& Map() const;
    Material* GridLook() const;
    Material* DarkLook() const;

    // The stage's furniture.

    void InitEditGoback();
    void InitBuildingShop();
    void InitDarkMask();
    void OnClickGoback();
    void ShowGrids() const;
    void HideGrids() const;
    void AllowCameraGestures(bool allowed) const;
    /// Glides until the middle of the building's footprint shows at that viewport point.
    void FrameBuilding(const BuildingUnit& unit, const Vector2& anchor) const;

    // Touches.

    void ListenTo(BuildingUnit& unit);
    void OnTouchBuildBegin(BuildingUnit& unit);
    void OnBuildMoving(BuildingUnit& unit);
    void OnTouchBuildEnd(BuildingUnit& unit);
    void OnTouchMapBegin();
    bool OnTouchPonyBegin(DragObject* sender);
    void OnPickUpUnits();
    void CancelHold();

    // Changes to the town.

    void OnDragItemOut(BuildingShopItem* item, int senderID);
    /// Pays for a new building and selects it, lifted and not yet on any cell. Null, and nothing is paid,
    /// when it cannot be made.
    BuildingUnit* BuyAndLift(int key, int rotate);
    void PutDownSelection();
    /// One that does not fit goes back to where it stood, unless it is new or `forceRemoveIfCannotPlace`.
    void PlaceBuildUnit(BuildingUnit& unit, bool forceRemoveIfCannotPlace, bool needAutoOpenBuildingShop);
    /// For a lifted building.
    void RecycleBuildUnit(BuildingUnit& unit);
    void SaveBuildingArchives() const;
    void BuyBuilding(const BuildingTemplate& building) const;
    void SellBuilding(const BuildingTemplate& building) const;

    void OnClickOpButton(BuildOperateBox::ButtonType button);
    bool IsUnitCanCopy(const BuildingUnit& unit) const;
    bool IsUnitCanPlaced(const BuildingUnit& unit) const;
    /// A set of UnitDirection.
    int CalcUnitCanPlaceDicection(const BuildingUnit& unit) const;
    void OnShowUnitArrowsHint();
    void CopySelection(UnitDirection direction);

    Handle<Button> mEditGobackBtn;
    Handle<BuildingShop> mBuildingShop;
    Handle<SceneNode> mDarkMask;
    Handle<BuildingUnit> mSelectBuildUnit;
    bool mIsEditing = false;
    /// The touch has moved, or a hold has lifted the building.
    bool mIsMoved = false;
    /// The touch is still short enough to be a second tap.
    bool mCanAutoPlace = false;
};

}  // namespace fw
