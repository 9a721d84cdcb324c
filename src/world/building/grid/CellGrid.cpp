/*
 * Keeps a rectangular grid of cells that records where buildings and other obstacles stand. Fits
 * and FitsSquare ask whether a place is free, Occupy and Vacate enter and clear a building, and
 * SetObstacle counts other obstacles in the same cells. A cell is free only while its count is
 * zero or less, so overlapping obstacles are possible. BlockingStrips turns the cells that block
 * walking into a few long strips, using a mark on each cell to avoid covering one twice.
 */
#include "world/building/grid/CellGrid.h"

#include <algorithm>
#include <cstdint>

namespace fw {

// Up is towards larger Z and Right towards larger X. A value outside the four directions gives the
// origin back.
BuildingPos StepFrom(const BuildingPos& origin, UnitDirection direction, int distance) {
    switch (direction) {
        case UnitDirection::Up: return {origin.X, origin.Z + distance};
        case UnitDirection::Down: return {origin.X, origin.Z - distance};
        case UnitDirection::Right: return {origin.X + distance, origin.Z};
        case UnitDirection::Left: return {origin.X - distance, origin.Z};
    }
    return origin;
}

CellGrid::CellGrid(int columns, int rows) : mColumns(columns), mRows(rows), mUnitGridArry(columns * rows) {
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) Cell(x, z).Pos = {x, z};
    }
}

bool CellGrid::Contains(const BuildingPos& cell) const {
    return cell.X >= 0 && cell.Z >= 0 && cell.X < mColumns && cell.Z < mRows;
}

// Both corners are included, and what lies outside the grid is cut off: X from -2 to 1 touches
// columns 0 and 1. Where two obstacles overlap the count is 2, so removing one leaves the cell
// taken. Removal stops at zero.
void CellGrid::SetObstacle(const BuildingPos& first, const BuildingPos& last, bool isPresent) {
    for (int z = std::max(first.Z, 0); z <= std::min(last.Z, mRows - 1); ++z) {
        for (int x = std::max(first.X, 0); x <= std::min(last.X, mColumns - 1); ++x) {
            int& count = Cell(x, z).ObstacleNum;
            count = isPresent ? count + 1 : std::max(count - 1, 0);
        }
    }
}

bool CellGrid::IsFree(const BuildingPos& at, const BuildingPos& offset) const {
    // Summed wide, as a saved cell can hold any number.
    const std::int64_t x = std::int64_t{at.X} + offset.X;
    const std::int64_t z = std::int64_t{at.Z} + offset.Z;
    // The range is tested before the cell is read, and only then are the sums narrowed to int
    // again.
    return x >= 0 && z >= 0 && x < mColumns && z < mRows &&
           At({static_cast<int>(x), static_cast<int>(z)}).ObstacleNum <= 0;
}

// A footprint without cells fits anywhere.
bool CellGrid::Fits(const Footprint& footprint, const BuildingPos& at) const {
    return std::ranges::all_of(footprint.Cells,
                               [&](const BuildingPos& offset) { return IsFree(at, offset); });
}

bool CellGrid::FitsSquare(int side, const BuildingPos& at) const {
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (!IsFree(at, {x, z})) return false;
        }
    }
    return true;
}

// Max counts as one past the last cell. With 10 columns, Min.X = -1 and Max.X = 2, X is kept
// between 1 and 8. If the footprint is larger than the grid, the lower limit wins.
BuildingPos CellGrid::Clamp(const Footprint& footprint, const BuildingPos& at) const {
    return {std::max(-footprint.Min.X, std::min(at.X, mColumns - footprint.Max.X)),
            std::max(-footprint.Min.Z, std::min(at.Z, mRows - footprint.Max.Z))};
}

// Does not check the range, so the place must lie within the grid; Fits tells that beforehand. The
// count adds up, while the unit index and the walking flag are overwritten.
void CellGrid::Occupy(const Footprint& footprint, const BuildingPos& at, int indexOfUnit,
                      bool blocksWalking) {
    for (const BuildingPos& offset : footprint.Cells) {
        UnitGrid& cell = Cell(at.X + offset.X, at.Z + offset.Z);
        ++cell.ObstacleNum;
        cell.IndexOfUnit = indexOfUnit;
        cell.IsNavObsta = blocksWalking;
    }
}

// Needs the footprint and position that were given to Occupy. If the building has been turned in
// between, other cells would be cleared and the old ones would stay taken.
void CellGrid::Vacate(const Footprint& footprint, const BuildingPos& at) {
    for (const BuildingPos& offset : footprint.Cells) {
        UnitGrid& cell = Cell(at.X + offset.X, at.Z + offset.Z);
        --cell.ObstacleNum;
        cell.IndexOfUnit = -1;
        cell.IsNavObsta = false;
    }
}

std::vector<CellGrid::Strip> CellGrid::BlockingStrips() {
    // Marks left from an earlier call would make those cells look already covered.
    for (UnitGrid& cell : mUnitGridArry) cell.IsSign = false;
    std::vector<Strip> strips;
    for (int index = 0; index < mColumns * mRows; ++index) {
        Strip strip;
        if (CalcObstacleRegion(index, strip.Start, strip.Size)) strips.push_back(strip);
    }
    return strips;
}

// Counts the start cell too, so 0 means that it does not block or is already covered. Contains is
// tested first, which ends the run at the edge before a cell outside is read.
int CellGrid::RunLength(const BuildingPos& start, UnitDirection direction) const {
    int length = 0;
    for (BuildingPos cell = start; Contains(cell) && At(cell).IsNavObsta && !At(cell).IsSign; ++length) {
        cell = StepFrom(cell, direction, 1);
    }
    return length;
}

// Takes the longer of the runs along X and Z, and the Z run on a tie. With (0,0), (1,0), (2,0) and
// (0,1) blocking, index 0 gives a 3 by 1 strip, and (0,1) is left as a strip of its own. On false,
// `size` is untouched but `pos` has been written.
bool CellGrid::CalcObstacleRegion(int gridIndex, BuildingPos& pos, BuildingPos& size) {
    pos = mUnitGridArry[gridIndex].Pos;
    const int alongX = RunLength(pos, UnitDirection::Right);
    if (alongX == 0) return false;
    const int alongZ = RunLength(pos, UnitDirection::Up);
    size = alongX > alongZ ? BuildingPos(alongX, 1) : BuildingPos(1, alongZ);
    for (int z = 0; z < size.Z; ++z) {
        for (int x = 0; x < size.X; ++x) Cell(pos.X + x, pos.Z + z).IsSign = true;
    }
    return true;
}

}  // namespace fw
