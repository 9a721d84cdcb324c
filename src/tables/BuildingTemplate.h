#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// Everything that can be built, keyed by its id, in the order of the shop.
struct BuildingTemplate : TemplateTable<BuildingTemplate> {
    std::string key;
    /// The shop's tab, 1 to 4.
    int Type = 0;
    /// The footprint in grid cells, unless TilesPos gives one.
    int X = 0;
    int Z = 0;
    /// A footprint of any shape, as "x,z;x,z;...".
    std::string TilesPos;
    bool CanRotate = true;
    bool CanCopy = false;
    /// Whether the building fades while it covers the pony.
    bool NeedHide = true;
    /// Whether the pony has to walk round it.
    bool IsNeedNavObstruct = true;
    std::string Icon;
    std::string NodeTemplatePathName;
    int GemPrice = 0;
    bool IsLocked = false;
    /// Empty, or "pony:level" for a building that has to be earned.
    std::string Condition;

    static std::vector<BuildingTemplate> Rows();
};

}  // namespace fw
