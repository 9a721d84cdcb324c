#pragma once

#include <vector>

#include "world/building/grid/Footprint.h"

namespace fw {

/// Up is +z and Right is +x. A set of directions is the bitwise or of their values.
enum class UnitDirection { Up = 1, Left = 2, Right = 4, Down = 8 };

/// The cell `distance` away; the same cell for anything but a single direction.
BuildingPos StepFrom(const BuildingPos& origin, UnitDirection direction, int distance);

/// Counts what occupies each cell of the town's ground, and answers where a building may go. It knows
/// nothing of the scene.
class CellGrid {
public:
    struct UnitGrid {
        /// Fixed obstacles and buildings together.
        int ObstacleNum = 0;
        /// The place that the building here had in the town's list when it was put down, or -1.
        int IndexOfUnit = -1;
        /// The pony has to walk round the building here.
        bool IsNavObsta = false;
        /// Already part of a strip; scratch for BlockingStrips.
        bool IsSign = false;
        BuildingPos Pos;
    };

    /// A run of cells, one cell wide.
    struct Strip {
        BuildingPos Start;
        BuildingPos Size;

        bool operator==(const Strip&) const = default;
    };

    CellGrid() = default;
    CellGrid(int columns, int rows);

    bool Contains(const BuildingPos& cell) const;
    int UnitIndex(int x, int z) const { return x + z * mColumns; }
    /// For a cell of the grid.
    const UnitGrid& At(const BuildingPos& cell) const { return mUnitGridArry[UnitIndex(cell.X, cell.Z)]; }

    /// Counts a fixed obstacle in or out, from one corner cell to the other, both included. What lies
    /// outside the grid is passed over.
    void SetObstacle(const BuildingPos& first, const BuildingPos& last, bool isPresent);

    /// Whether every cell is on the grid and free. Any coordinates may be asked about.
    bool Fits(const Footprint& footprint, const BuildingPos& at) const;
    bool FitsSquare(int side, const BuildingPos& at) const;
    /// The nearest cell at which the footprint lies wholly on the grid.
    BuildingPos Clamp(const Footprint& footprint, const BuildingPos& at) const;

    /// These two expect the footprint to lie on the grid.
    void Occupy(const Footprint& footprint, const BuildingPos& at, int indexOfUnit, bool blocksWalking);
    void Vacate(const Footprint& footprint, const BuildingPos& at);

    /// Covers the cells that block walking, each of them once.
    std::vector<Strip> BlockingStrips();

private:
    UnitGrid& Cell(int x, int z) { return mUnitGridArry[UnitIndex(x, z)]; }
    bool IsFree(const BuildingPos& at, const BuildingPos& offset) const;
    /// How many cells in a row, from `start` on, block and are in no strip yet.
    int RunLength(const BuildingPos& start, UnitDirection direction) const;
    /// Claims the longer run that starts at the cell, if any does.
    bool CalcObstacleRegion(int gridIndex, BuildingPos& pos, BuildingPos& size);

    int mColumns = 0;
    int mRows = 0;
    std::vector<UnitGrid> mUnitGridArry;
};

}  // namespace fw
