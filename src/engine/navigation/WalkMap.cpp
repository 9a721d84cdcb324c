/*
 * Bakes surfaces into tiled Detour meshes and keeps their holes in step with the obstacles.
 * Current drives this: it collects the obstacle changes, marks the affected tiles stale, bakes
 * maps that do not exist yet and rebuilds stale tiles. Nearest then searches a single map. A
 * surface owns its map, so the plain pointers that Current returns last only until the surface
 * drops it, as SetGeometry does.
 */
#include "engine/navigation/WalkMap.h"

#include <bit>

#include "engine/navigation/NavSurface.h"
#include "engine/scene/Guard.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// Detour shares this many bits of a reference between the tile and the polygon.
constexpr int kReferenceBits = 22;
constexpr int kMostSearchNodes = 16384;
constexpr float kFirstSearchReach = 0.25f;

std::vector<Handle<NavSurface>> gSurfaces;

}  // namespace

void WalkMap::Enlist(NavSurface& surface) {
    // Both SetGeometry and OnEnable enlist, so an earlier entry is removed first to keep the
    // surface listed once. Destroyed surfaces leave in the same pass.
    std::erase_if(gSurfaces, [&](const NavSurface* listed) { return !listed || listed == &surface; });
    gSurfaces.emplace_back(&surface);
}

std::shared_ptr<WalkMap> WalkMap::Bake(const NavSurface& surface) {
    // Works on a copy, because the surface's geometry is const and has to stay in the node's
    // space.
    MeshData ground{.Positions = surface.mGeometry->Positions, .Indices = surface.mGeometry->Indices};
    for (Vector3& position : ground.Positions) position = surface.Node()->ToWorld(position);
    return std::make_shared<WalkMap>(surface, ground);
}

std::vector<WalkMap*> WalkMap::Current() {
    const std::vector<Footprint> changes = Carving::TakeChanges();
    std::vector<WalkMap*> maps;
    for (NavSurface* surface : gSurfaces) {
        if (!surface || !surface->mGeometry || surface->mGeometry->TriangleCount() == 0) continue;
        // Comes before the test for disabled surfaces: the changes are handed out only once, and a
        // map that missed them would show outdated holes when its surface is enabled again.
        if (surface->mMap) surface->mMap->Invalidate(changes);
        if (!surface->IsEnabled() || !surface->Node()->IsActive()) continue;
        if (!surface->mMap) surface->mMap = Bake(*surface);
        surface->mMap->Recarve();
        maps.push_back(surface->mMap.get());
    }
    return maps;
}

WalkMap::WalkMap(const NavSurface& surface, const MeshData& ground) : mGrid(surface, ground.ComputeBounds()) {
    // Rounded up so that a partial tile covers the far edge: 10 units with tiles of 4 need 3.
    const Vector3 tiles = glm::ceil(Extent().Size() / mGrid.TileSize());
    for (int row = 0; row < tiles.z; ++row) {
        for (int column = 0; column < tiles.x; ++column) mTiles.emplace_back(mGrid, column, row, ground);
    }

    dtNavMeshParams layout{};
    rcVcopy(layout.orig, &Extent().Min.x);
    layout.tileWidth = layout.tileHeight = mGrid.TileSize();
    // Tile and polygon numbers share the reference bits, so the tile count is rounded up to a
    // power of two: 5 tiles take 8 places, which leaves 2^22 / 8 = 524288 polygons for each.
    // bit_ceil turns 0 into 1, so the division also works without tiles.
    layout.maxTiles = static_cast<int>(std::bit_ceil(mTiles.size()));
    layout.maxPolys = (1 << kReferenceBits) / layout.maxTiles;
    mMesh.init(&layout);
    // The query keeps a pointer to mMesh, so the mesh must be set up first and stay where it is.
    mQuery.init(&mMesh, kMostSearchNodes);
}

void WalkMap::Invalidate(const std::vector<Footprint>& changes) {
    for (const Footprint& footprint : changes) {
        // Holes extend beyond the obstacle by the agent's radius, so tiles that only this margin
        // touches go stale too.
        const Bounds reach = footprint.Reach(mGrid.AgentRadius);
        for (WalkTile& tile : mTiles) tile.Invalidate(reach);
    }
}

void WalkMap::Recarve() {
    if (std::ranges::none_of(mTiles, &WalkTile::IsStale)) return;
    std::vector<Cutout> cutouts;
    // Takes all carved footprints, not just the changed ones, since a stale tile may also contain
    // holes that did not move.
    for (const Footprint& footprint : Carving::Footprints())
        cutouts.push_back({footprint.Outline(mGrid.AgentRadius), footprint.Reach(mGrid.AgentRadius)});
    for (WalkTile& tile : mTiles) {
        if (tile.IsStale()) Guarded([&] { tile.Rebuild(mGrid, cutouts, mMesh); });
    }
    // Rises once for a pass, however many tiles were rebuilt, and not at all when none was stale.
    ++mVersion;
}

float WalkMap::DistanceTo(const Vector3& point) const {
    return glm::distance(point, glm::clamp(point, Extent().Min, Extent().Max));
}

std::optional<Foothold> WalkMap::Nearest(const Vector3& point, float maxDistance) {
    const float outside = DistanceTo(point);
    // NaN compares false and infinity does not exceed an infinite limit, so the finite test has to
    // stand on its own.
    if (!std::isfinite(outside) || outside > maxDistance) return std::nullopt;

    // Detour looks at every polygon in the box that it is given, so the box starts small.
    const Vector3 center = glm::clamp(point, Extent().Min, Extent().Max);
    // No point of the extent is farther from `center` than its diagonal, which also ends the loop
    // when `maxDistance` is infinite.
    const float farthest = std::min(maxDistance, glm::length(Extent().Size()));
    for (float reach = kFirstSearchReach;; reach *= 2) {
        const Vector3 halfSize(reach);
        Foothold found{this};
        mQuery.findNearestPoly(&center.x, &halfSize.x, &mFilter, &found.Polygon, &found.Position.x);
        // The corners of the box lie farther out than `reach`, so a find there may not be the
        // nearest: at reach 0.25, one 0.4 away in a corner could lose to one 0.3 straight ahead,
        // outside the box. Such a find leads to another round with twice the reach.
        const bool settled = found.Polygon && glm::distance(center, found.Position) <= reach;
        if (!settled && reach < farthest) continue;
        // The doubled reach can pass the limit, and it is measured from the clamped centre, so the
        // distance from `point` itself is checked last.
        if (!found.Polygon || glm::distance(point, found.Position) > maxDistance) return std::nullopt;
        return found;
    }
}

}  // namespace fw
