#pragma once

#include <vector>

#include "engine/math/Shapes.h"
#include "tables/BuildingPos.h"
#include "tables/BuildingTemplate.h"

/// The footprints of the buildings.
namespace fw::BuildingTemplateEx {

/// The cells that a building covers before it is turned, each one unit square.
struct GridRegion {
    /// A rectangle's cells run along x first.
    std::vector<BuildingPos> GridsPos;
    /// The flat box round the cells.
    Bounds Bound;
    /// Whether the cells come from TilesPos.
    bool IsCustomGrids = false;
    /// From the building's origin to the far corner of Bound.
    Bounds MaxBound;
};

/// Worked out once for each building id. Throws std::invalid_argument for a row whose footprint is
/// unreadable or has no cell.
const GridRegion& GetGridRegion(const BuildingTemplate* tem);

}  // namespace fw::BuildingTemplateEx
