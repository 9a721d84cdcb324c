#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace fw {

/// The layout of a body of liquid's mesh: the top centre, the rings of the surface from the inside out, the
/// bottom rim as one ring more, and the bottom centre.
struct FluidGrid {
    int Directions = 3;
    int Rings = 1;

    /// Ring 0 is the top centre. Directions wrap round.
    std::uint32_t At(int ring, int direction) const;
    std::uint32_t LastOfSurface() const { return At(Rings, Directions - 1); }
    int Rim() const { return Rings + 1; }

    /// Closed, white and with every vertex at the origin.
    MeshData MakeMesh() const;
    /// Spreads the surface from the centre at `level` to the edge points, one for each direction.
    void PlaceSurface(MeshData& mesh, float level, std::span<const Vector3> edge) const;
    void UpdateSurfaceNormals(MeshData& mesh) const;
};

}  // namespace fw
