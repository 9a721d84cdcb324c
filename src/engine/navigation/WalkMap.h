#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>

#include "engine/navigation/Carving.h"
#include "engine/navigation/WalkTile.h"
#include "engine/scene/Object.h"

namespace fw {

class WalkMap;

/// A walkable point and the polygon under it, good until its map's version changes.
struct Foothold {
    WalkMap* Map = nullptr;
    dtPolyRef Polygon = 0;
    Vector3 Position;
};

/// The baked form of a NavSurface, with the obstacles carved out.
class WalkMap : public Object {
public:
    static void Enlist(NavSurface& surface);
    /// The maps of the surfaces in use, baked and carved up to this moment.
    static std::vector<WalkMap*> Current();

    WalkMap(const NavSurface& surface, const MeshData& ground);

    const Bounds& Extent() const { return mGrid.Extent; }
    /// Ignores the holes.
    float DistanceTo(const Vector3& point) const;
    std::optional<Foothold> Nearest(const Vector3& point, float maxDistance);
    /// Changes whenever polygons do.
    std::uint32_t Version() const { return mVersion; }

    dtNavMeshQuery* Query() { return &mQuery; }
    const dtQueryFilter* Filter() const { return &mFilter; }

private:
    static std::shared_ptr<WalkMap> Bake(const NavSurface& surface);
    void Invalidate(const std::vector<Footprint>& changes);
    void Recarve();

    WalkGrid mGrid;
    std::vector<WalkTile> mTiles;
    dtNavMesh mMesh;
    dtNavMeshQuery mQuery;
    dtQueryFilter mFilter;
    std::uint32_t mVersion = 0;
};

}  // namespace fw
