/*
 * Turns the triangles of a surface into Detour polygons, one square tile at a time. The work is
 * split in two: the constructor rasterizes the ground and keeps the compact cells with a copy of
 * their areas, and Rebuild starts again from that copy, carves the cutouts out and hands the
 * finished tile to the mesh. One construction can thus serve many rebuilds. A Recast or Detour
 * step that fails and is checked by Require ends the work with an exception.
 */
#include "engine/navigation/WalkTile.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <stdexcept>

#include "engine/navigation/NavSurface.h"

namespace fw {
namespace {

// A floor for both the width and the height of cells; it also keeps CellsFor from dividing by zero
// when the extent is flat.
constexpr float kFinestCell = 0.01f;
/// In cells: how far an outline may stray from the cells' edge, and the smallest island that is kept.
constexpr float kOutlineError = 0.9f;
constexpr int kSmallestIsland = 4;
/// Well within the heights that Recast can count.
constexpr float kMostHeightCells = 4000;

template <class T>
auto Owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A navigation surface could not be built");
}

// Rounds up, so that the cells cover the whole length, but forgives a thousandth of a cell of
// rounding error: a quotient of 3.0004 gives 3, while 3.2 gives 4.
int CellsFor(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - 1e-3f));
}

}  // namespace

// Later members are worked out from earlier ones, so the order of declaration in WalkGrid matters.
// A radius of 0.5 in cells of 0.2 gives 3 RadiusCells and 6 BorderCells; an extent 100 high gets
// cells 0.025 high.
WalkGrid::WalkGrid(const NavSurface& surface, const Bounds& extent)
    : Extent(extent),
      CellSize(std::max(surface.CellSize, kFinestCell)),
      CellHeight(std::max(kFinestCell, extent.Size().y / kMostHeightCells)),
      AgentRadius(surface.AgentRadius),
      SlopeLimit(surface.SlopeLimit),
      RadiusCells(CellsFor(AgentRadius, CellSize)),
      HeightCells(CellsFor(surface.AgentHeight, CellHeight)),
      StepCells(CellsFor(surface.StepHeight, CellHeight)),
      BorderCells(RadiusCells + 3) {}

WalkTile::WalkTile(const WalkGrid& grid, int column, int row, const MeshData& ground)
    : mColumn(column), mRow(row), mCells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield) {
    // The lowest ground lies in the middle of the first layer of cells, where rounding cannot move it.
    const int side = WalkGrid::kTileCells + 2 * grid.BorderCells;
    // Neighbouring tiles overlap by this border, so that erosion near a tile's edge sees the
    // ground beyond it.
    const float border = grid.BorderCells * grid.CellSize;
    mBounds.Min = grid.Extent.Min + Vector3(column * grid.TileSize() - border, -grid.CellHeight / 2,
                                            row * grid.TileSize() - border);
    mBounds.Max = mBounds.Min + Vector3(side * grid.CellSize, grid.Extent.Size().y + 2 * grid.CellHeight,
                                        side * grid.CellSize);

    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, side, side, &mBounds.Min.x, &mBounds.Max.x, grid.CellSize,
                                grid.CellHeight));
    const float flattest = std::cos(Radians(grid.SlopeLimit));
    for (std::size_t i = 0; i + 2 < ground.Indices.size(); i += 3) {
        const Vector3& a = ground.Positions[ground.Indices[i]];
        const Vector3& b = ground.Positions[ground.Indices[i + 1]];
        const Vector3& c = ground.Positions[ground.Indices[i + 2]];
        if (!mBounds.Intersects({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) continue;
        // The normal must point up: a triangle wound the other way fails here just like a steep
        // one.
        const bool walkable = Normalized(glm::cross(b - a, c - a)).y >= flattest;
        // Unwalkable triangles go in as well, since they still take headroom from the ground below
        // them.
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA,
                                    *field, grid.StepCells));
    }
    // This filter can make low obstacles walkable, so it must run before the next one, which takes
    // away whatever lacks headroom.
    rcFilterLowHangingWalkableObstacles(&context, grid.StepCells, *field);
    rcFilterWalkableLowHeightSpans(&context, grid.HeightCells, *field);
    Require(rcBuildCompactHeightfield(&context, grid.HeightCells, grid.StepCells, *field, *mCells));
    Require(rcErodeWalkableArea(&context, grid.RadiusCells, *mCells));
    // Copied after the erosion, so that a rebuild need not erode again.
    mUncarvedAreas.assign(mCells->areas, mCells->areas + mCells->spanCount);
}

void WalkTile::Rebuild(const WalkGrid& grid, const std::vector<Cutout>& cutouts, dtNavMesh& mesh) {
    mStale = false;
    // Detour refuses a tile where one already stands, so the old one goes first. On the first
    // build there is none, and nothing is removed.
    mesh.removeTile(mesh.getTileRefAt(mColumn, mRow, 0), nullptr, nullptr);

    rcContext context(false);
    // Undoes the previous carving, so that ground under a cutout that has gone comes back.
    std::ranges::copy(mUncarvedAreas, mCells->areas);
    for (const auto& [outline, reach] : cutouts) {
        if (!mBounds.Intersects(reach)) continue;
        // Only cells between the bottom and the top of the reach are blanked, so that floors above
        // and below it stay. The outline must have at least one point.
        rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), reach.Min.y,
                             reach.Max.y, RC_NULL_AREA, *mCells);
    }

    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildRegionsMonotone(&context, *mCells, grid.BorderCells, kSmallestIsland,
                                   WalkGrid::kTileCells * WalkGrid::kTileCells));
    Require(rcBuildContours(&context, *mCells, kOutlineError, 0, *contours));
    // A tile with nothing left to walk on is a valid result; it stays out of the mesh.
    if (contours->nconts == 0) return;
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys == 0) return;
    // Recast leaves the flags at zero, and a query filter passes only polygons that share a flag
    // with its mask.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    tile.tileX = mColumn;
    tile.tileY = mRow;
    // Recast has already taken the border off these bounds, so they are not the same as mBounds.
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    tile.bmin[1] -= grid.CellHeight / 2;  // From the top of each cell back to its middle.
    tile.walkableHeight = grid.HeightCells * grid.CellHeight;
    tile.walkableRadius = grid.AgentRadius;
    tile.walkableClimb = grid.StepCells * grid.CellHeight;
    tile.cs = grid.CellSize;
    tile.ch = grid.CellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // Once added, the data belongs to the mesh, which frees it with the tile. After a failure it
    // is still ours, and must be freed before Require throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace fw
