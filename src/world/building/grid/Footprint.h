#pragma once

#include <vector>

#include "tables/BuildingPos.h"

namespace fw {

struct BuildingTemplate;

/// Folds any number of quarter turns into 0 to 3. The sign does not count.
int FoldRotation(int quarterTurns);

/// The cells that a building covers in one of its four rotations, as offsets from the building's own cell.
/// Every rotation stays within the same square, so a turned footprint need not touch offset (0, 0).
struct Footprint {
    Footprint() = default;
    /// Each quarter turn is one of -90 degrees about y.
    Footprint(const BuildingTemplate& building, int quarterTurns);

    /// The side of the square that holds all four rotations.
    static int SquareSide(const BuildingTemplate& building);

    /// In the same order whatever the rotation.
    std::vector<BuildingPos> Cells;
    /// The least offsets, and one past the greatest.
    BuildingPos Min;
    BuildingPos Max;
};

}  // namespace fw
