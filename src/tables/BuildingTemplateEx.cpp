/*
 * Works out which grid cells a building covers, and the boxes round them, once for each building
 * key. GetGridRegion looks in its static map first; on a miss MakeRegion takes the cells from
 * TilesPos or, when that is empty, from X by Z. A footprint that cannot be used throws before
 * anything is stored, so the next request for that key tries again.
 */
#include "tables/BuildingTemplateEx.h"

#include <stdexcept>

#include "engine/platform/Strings.h"

namespace fw::BuildingTemplateEx {
namespace {

std::vector<BuildingPos> RectangleCells(const BuildingTemplate& building) {
    std::vector<BuildingPos> cells;
    for (int z = 0; z < building.Z; ++z) {
        for (int x = 0; x < building.X; ++x) cells.emplace_back(x, z);
    }
    return cells;
}

std::vector<BuildingPos> ListedCells(const BuildingTemplate& building) {
    std::vector<BuildingPos> cells;
    for (const std::string_view cell : Strings::Split(building.TilesPos, ';')) {
        // Skips the empty piece that a closing semicolon leaves, so "0,0;1,0;" gives two cells.
        if (cell.empty()) continue;
        const auto pieces = Strings::Split(cell, ',');
        const auto x = Strings::Parse<int>(pieces[0]);
        // A cell without a comma has no second piece, so an empty text is parsed instead of
        // reading past the end.
        const auto z = Strings::Parse<int>(pieces.size() > 1 ? pieces[1] : "");
        if (!x || !z)
            throw std::invalid_argument(fmt::format("Building {} has a bad cell: {}", building.key, cell));
        cells.emplace_back(*x, *z);
    }
    return cells;
}

GridRegion MakeRegion(const BuildingTemplate& building) {
    GridRegion region;
    region.IsCustomGrids = !building.TilesPos.empty();
    region.GridsPos = region.IsCustomGrids ? ListedCells(building) : RectangleCells(building);
    if (region.GridsPos.empty()) throw std::invalid_argument("Building " + building.key + " covers no cell");

    Vector3 low(kInfinity);
    Vector3 high(-kInfinity);
    for (const BuildingPos& cell : region.GridsPos) {
        const Vector3 corner(cell.X, 0, cell.Z);
        low = glm::min(low, corner);
        // A cell reaches one unit past its own corner: cells (0,0) and (2,1) give a box from
        // (0,0,0) to (3,0,2).
        high = glm::max(high, corner + Vector3(1, 0, 1));
    }
    region.Bound = {low, high};
    region.MaxBound = {kZero, high};
    return region;
}

}  // namespace

const GridRegion& GetGridRegion(const BuildingTemplate* tem) {
    // Later insertions do not move the elements of an unordered_map, so references handed out
    // earlier stay valid.
    static std::unordered_map<std::string, GridRegion> s_GridInfos;
    auto found = s_GridInfos.find(tem->key);
    if (found == s_GridInfos.end()) found = s_GridInfos.emplace(tem->key, MakeRegion(*tem)).first;
    return found->second;
}

}  // namespace fw::BuildingTemplateEx
