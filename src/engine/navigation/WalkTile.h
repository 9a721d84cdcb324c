#pragma once

#include <DetourNavMesh.h>
#include <Recast.h>

#include <memory>
#include <vector>

#include "engine/math/Shapes.h"

namespace fw {

class NavSurface;
struct MeshData;

/// A surface's settings in the cells of its bake.
struct WalkGrid {
    static constexpr int kTileCells = 32;

    WalkGrid(const NavSurface& surface, const Bounds& extent);

    float TileSize() const { return kTileCells * CellSize; }

    Bounds Extent;
    float CellSize;
    float CellHeight;
    float AgentRadius;
    float SlopeLimit;
    int RadiusCells;
    int HeightCells;
    int StepCells;
    /// How far a tile looks into its neighbours.
    int BorderCells;
};

/// An obstacle's outline, already widened by the agents' radius.
struct Cutout {
    std::vector<Vector3> Outline;
    Bounds Reach;
};

/// A square of a surface. It keeps its walkable cells, so that carving need not go back to the triangles.
class WalkTile {
public:
    /// `ground` is in world space.
    WalkTile(const WalkGrid& grid, int column, int row, const MeshData& ground);

    /// Marks the tile for a rebuild if it has cells within `reach`.
    void Invalidate(const Bounds& reach) { mStale |= mBounds.Intersects(reach); }
    bool IsStale() const { return mStale; }
    /// Replaces the tile's polygons in `mesh`.
    void Rebuild(const WalkGrid& grid, const std::vector<Cutout>& cutouts, dtNavMesh& mesh);

private:
    int mColumn;
    int mRow;
    Bounds mBounds;
    bool mStale = true;
    std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> mCells;
    std::vector<unsigned char> mUncarvedAreas;
};

}  // namespace fw
