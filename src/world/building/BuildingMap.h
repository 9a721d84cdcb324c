#pragma once

#include "engine/scene/Component.h"
#include "world/building/grid/CellGrid.h"

namespace fw {

class BuildingUnit;

/// The town's grid in the scene: it makes the buildings, as children of its node, and keeps the list of
/// those that stand. Its node belongs at the world's origin, unturned and unscaled.
class BuildingMap : public Component {
public:
    using UnitDirection = fw::UnitDirection;
    using UnitGrid = CellGrid::UnitGrid;

    /// A carving unit box about its origin.
    static constexpr const char* kNavObstacleTemplate = "Entities/Items/NodeTemplate/NavObstacle";

    /// A cell's edge in world units.
    float UnitSize = 1;
    int XAxisUnitNumber = 10;
    int ZAxisUnitNumber = 10;
    /// Where cell (0, 0) starts, in cells from the origin.
    BuildingPos MapOffsetPos;
    /// Optional. Nothing can be built on a cell that the box of a collider below it touches.
    Handle<SceneNode> ObstacleRoot;

    /// Empties the grid.
    void ResetUnits();
    /// Counts the fixed obstacles in.
    void ResetObstruct();
    void SetObstacle(const Collider* collider, bool isplace);
    void PlaceObstacle(const Collider* collider) { SetObstacle(collider, true); }
    void RemoveObstacle(const Collider* collider) { SetObstacle(collider, false); }

    int CalcMapPosX(float posxInWorld) const;
    int CalcMapPosZ(float poszInWorld) const;
    BuildingPos CalcMapPosByLocalPos(const Vector3& position) const;
    /// The cell's least corner, on the ground.
    Vector3 CalcLocalPosByMapPos(const BuildingPos& pos) const;
    const CellGrid& Cells() const { return mCells; }
    /// For a cell of the grid.
    int GetGridObstacleNum(int x, int z) const { return mCells.At({x, z}).ObstacleNum; }

    /// A building that is neither placed nor listed, with its collider off. Null when the catalogue has no
    /// such key or the building's template is missing.
    BuildingUnit* CreateBuildingUnit(int key, int rotate);
    /// For a building that is not placed: a placed one stands in its own way.
    bool CanPlaceBuildUnit(const BuildingUnit* unit, const BuildingPos& mapPos) const;
    /// Test the fit first. Unless `rightNow`, the building slides there.
    void PlaceBuildUnit(BuildingUnit* unit, const BuildingPos& pos, bool rightNow);
    void PickUpBuildUnit(BuildingUnit* unit);
    /// The placed buildings, in the order they were put down.
    const std::vector<Handle<BuildingUnit>>& QueryBuildUnits() const { return mBuildingUnits; }

    // Copies go by the square that holds a building in every rotation.

    BuildingPos CalcTheMapPosOfAroundUnit(std::string_view unitKey, const BuildingPos& orginMapPos,
                                          UnitDirection dir) const;
    bool CanPlaceBuildUnitInMaxBounds(std::string_view unitKey, const BuildingPos& mapPos) const;
    bool CanPlaceBuildUnitInWhere(std::string_view unitKey, const BuildingPos& orginMapPos,
                                  UnitDirection dir) const;

    /// Builds the saved town. An entry that cannot be read or does not fit is logged and left out.
    void LoadBuildingUnitsFromArchives();
    /// Makes the navigation obstacles anew from the buildings that stand now.
    void ResetDynamicNavObstacle();

private:
    void Awake() override;
    void Restore(std::string_view entry);

    CellGrid mCells;
    std::vector<Handle<BuildingUnit>> mBuildingUnits;
    Handle<SceneNode> mNavObstacRoot;
};

}  // namespace fw
