/*
 * Turns the grid cells that the building table gives into the offsets a building covers after some
 * quarter turns, with their bounds.
 */
#include "world/building/grid/Footprint.h"

#include <algorithm>

#include "tables/BuildingTemplateEx.h"

namespace fw {
namespace {

// Sends (x, z) to (last - z, x): the row (0,0), (1,0), (2,0) has last = 2 and becomes (2,0),
// (2,1), (2,2).
void TurnOnce(std::vector<BuildingPos>& cells) {
    int last = 0;
    for (const BuildingPos& cell : cells) last = std::max({last, cell.X, cell.Z});
    for (BuildingPos& cell : cells) cell = {last - cell.Z, cell.X};
}

}  // namespace

int FoldRotation(int quarterTurns) {
    return std::abs(quarterTurns % 4);
}

Footprint::Footprint(const BuildingTemplate& building, int quarterTurns)
    : Cells(BuildingTemplateEx::GetGridRegion(&building).GridsPos) {
    for (int turn = 0; turn < FoldRotation(quarterTurns); ++turn) TurnOnce(Cells);
    // The bounds grow from the first cell, so the table must give at least one.
    Min = Max = Cells.front();
    for (const BuildingPos& cell : Cells) {
        Min = {std::min(Min.X, cell.X), std::min(Min.Z, cell.Z)};
        Max = {std::max(Max.X, cell.X + 1), std::max(Max.Z, cell.Z + 1)};
    }
}

int Footprint::SquareSide(const BuildingTemplate& building) {
    const Vector3 corner = BuildingTemplateEx::GetGridRegion(&building).MaxBound.Max;
    return static_cast<int>(std::max(corner.x, corner.z));
}

}  // namespace fw
