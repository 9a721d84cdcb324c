/*
 * Turns positions into cells, and keeps the list of standing buildings in step with the cells they
 * take. A building is created loose, tested for fit, and then placed, which lists it and occupies
 * its cells; picking it up undoes both. Loading the saved town sends each entry down the same
 * path. The navigation obstacles are not updated along the way: they are rebuilt from the grid
 * when ResetDynamicNavObstacle is called.
 */
#include "world/building/BuildingMap.h"

#include "core/progress/UserData.h"
#include "core/utils/Nodes.h"
#include "engine/physics/Collider.h"
#include "tables/BuildingTemplate.h"
#include "toolkit/touch/DragObject.h"
#include "world/building/BuildingUnit.h"
#include "world/building/grid/Layout.h"

namespace fw {
namespace {

/// Keeps a point near the horizon within what an int holds.
constexpr float kFarthestCell = 1e6f;

// Floors before the cast, which would otherwise round negative values towards zero. With a unit of
// 2 and an offset of -5, the coordinate -0.5 gives -0.25, floored to -1, and so cell 4.
int CellOf(float coordinate, float unitSize, int offset) {
    return static_cast<int>(
        std::clamp(std::floor(coordinate / unitSize) - offset, -kFarthestCell, kFarthestCell));
}

int SquareSideOf(std::string_view unitKey) {
    const BuildingTemplate* row = BuildingTemplate::Tem(unitKey);
    return row ? Footprint::SquareSide(*row) : 0;
}

}  // namespace

void BuildingMap::Awake() {
    // Replaces the whole grid, so the obstacles have to be counted in afterwards.
    ResetUnits();
    ResetObstruct();
}

void BuildingMap::ResetUnits() {
    mCells = CellGrid(XAxisUnitNumber, ZAxisUnitNumber);
}

void BuildingMap::ResetObstruct() {
    if (!ObstacleRoot) return;
    for (const Collider* collider : ObstacleRoot->GetAllInChildren<Collider>()) {
        if (collider->IsEnabled()) PlaceObstacle(collider);
    }
}

void BuildingMap::SetObstacle(const Collider* collider, bool isplace) {
    // The cells come from the collider's present box, so it must not move or change size between
    // being placed and being removed.
    const Bounds& box = collider->WorldBounds();
    mCells.SetObstacle(CalcMapPosByLocalPos(box.Min), CalcMapPosByLocalPos(box.Max), isplace);
}

int BuildingMap::CalcMapPosX(float posxInWorld) const {
    return CellOf(posxInWorld, UnitSize, MapOffsetPos.X);
}

int BuildingMap::CalcMapPosZ(float poszInWorld) const {
    return CellOf(poszInWorld, UnitSize, MapOffsetPos.Z);
}

// Takes world positions as well as local ones, which agree only while the map's node stays at the
// origin, unturned and unscaled.
BuildingPos BuildingMap::CalcMapPosByLocalPos(const Vector3& position) const {
    return {CalcMapPosX(position.x), CalcMapPosZ(position.z)};
}

// The way back from CellOf: with a unit of 2 and an offset of -5, cell 4 starts at (-5 + 4) * 2 =
// -2.
Vector3 BuildingMap::CalcLocalPosByMapPos(const BuildingPos& pos) const {
    return (Vector3(MapOffsetPos.X, 0, MapOffsetPos.Z) + Vector3(pos.X, 0, pos.Z)) * UnitSize;
}

// The building joins the list only in PlaceBuildUnit, so a caller that gives it up has to destroy
// its node, as Restore does.
BuildingUnit* BuildingMap::CreateBuildingUnit(int key, int rotate) {
    const BuildingTemplate* row = BuildingTemplate::Tem(key);
    SceneNode* node =
        row ? ToolUtils::InstantiateNodeTemplate(row->NodeTemplatePathName, Node(), true) : nullptr;
    if (!node) return nullptr;
    auto* unit = node->Add<BuildingUnit>();
    unit->Init(key, this, rotate);
    auto* drag = node->Add<DragObject>();
    drag->TouchIncreaseZorder = 0;
    drag->CanDragMove = false;
    drag->NoTouchEffect = true;
    unit->TouchBox()->SetEnabled(false);
    return unit;
}

bool BuildingMap::CanPlaceBuildUnit(const BuildingUnit* unit, const BuildingPos& mapPos) const {
    return mCells.Fits(unit->GetFootprint(), mapPos);
}

void BuildingMap::PlaceBuildUnit(BuildingUnit* unit, const BuildingPos& pos, bool rightNow) {
    mBuildingUnits.push_back(unit);
    unit->SetPos(pos, rightNow);
    unit->SetLastPlacePos(pos);
    unit->SetLastPlaceRotate(unit->RotateValue());
    unit->SetIsNewBuilding(false);
    unit->SetState(BuildingUnit::CurState::Placed);
    // The cells are taken at once, even while the building still slides towards them. It was
    // listed above, so the size already counts it: the third building passes 2.
    mCells.Occupy(unit->GetFootprint(), pos, static_cast<int>(mBuildingUnits.size()) - 1,
                  unit->Template->IsNeedNavObstruct);
}

void BuildingMap::PickUpBuildUnit(BuildingUnit* unit) {
    unit->SetState(BuildingUnit::CurState::PickUp);
    std::erase(mBuildingUnits, unit);
    // Frees the cells of the present position and rotation, so pick a building up before moving or
    // turning it; otherwise the wrong cells are freed.
    mCells.Vacate(unit->GetFootprint(), unit->GetPos());
}

BuildingPos BuildingMap::CalcTheMapPosOfAroundUnit(std::string_view unitKey, const BuildingPos& orginMapPos,
                                                   UnitDirection dir) const {
    return StepFrom(orginMapPos, dir, SquareSideOf(unitKey));
}

bool BuildingMap::CanPlaceBuildUnitInMaxBounds(std::string_view unitKey, const BuildingPos& mapPos) const {
    return mCells.FitsSquare(SquareSideOf(unitKey), mapPos);
}

bool BuildingMap::CanPlaceBuildUnitInWhere(std::string_view unitKey, const BuildingPos& orginMapPos,
                                           UnitDirection dir) const {
    // The step and the fit test use the same square side, so the tested square is the one where
    // the copy would go.
    return CanPlaceBuildUnitInMaxBounds(unitKey, CalcTheMapPosOfAroundUnit(unitKey, orginMapPos, dir));
}

void BuildingMap::LoadBuildingUnitsFromArchives() {
    // Drops only the list: nodes and occupied cells stay, so this expects a grid without
    // buildings. Entries are restored in their saved order, so where two overlap, the earlier one
    // keeps the cells.
    mBuildingUnits.clear();
    const std::string text = UserData::Instance().GetValue(Layout::kSavedKey, "").RealValue();
    for (const std::string_view entry : Layout::Entries(text)) Restore(entry);
}

void BuildingMap::Restore(std::string_view entry) {
    // Says that an object was wrongly placed and is destroyed automatically.
    constexpr std::string_view kRejected = "错误的物件摆放，自动销毁！   ";
    BuildingPos pos;
    int rotate = 0;
    int key = 0;
    if (!BuildingUnit::PaserPosAndRotateInMap(entry, pos, rotate, key)) {
        Log::Error("{}Entry: {}", kRejected, entry);
        return;
    }
    BuildingUnit* unit = CreateBuildingUnit(key, rotate);
    if (unit && CanPlaceBuildUnit(unit, pos)) return PlaceBuildUnit(unit, pos, true);
    Log::Error("{}Key: {}  Pos:{}-{}", kRejected, key, pos.X, pos.Z);
    if (unit) unit->Node()->DestroyNow();
}

void BuildingMap::ResetDynamicNavObstacle() {
    if (mNavObstacRoot) mNavObstacRoot->DestroyNow();
    mNavObstacRoot = SceneNode::Create("[NavObstacRoot]", Node());
    for (const auto& [start, size] : mCells.BlockingStrips()) {
        SceneNode* obstacle = ToolUtils::InstantiateNodeTemplate(kNavObstacleTemplate, mNavObstacRoot, true);
        // All strips use the same template, so if it fails once there is no point in trying the
        // others.
        if (!obstacle) return;
        const Vector3 farCorner = CalcLocalPosByMapPos({start.X + size.X, start.Z + size.Z});
        obstacle->SetLocalScale(Vector3(size.X, 1, size.Z));
        // The box is centred on its origin, so it goes midway between the strip's corners: with a
        // unit of 1 and no offset, start (2, 3) and size (4, 1) give the far corner (6, 4) and the
        // middle (4, 3.5).
        obstacle->SetLocalPosition((CalcLocalPosByMapPos(start) + farCorner) / 2.0f);
    }
}

}  // namespace fw
