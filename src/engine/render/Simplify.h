#pragma once

#include "engine/render/Mesh.h"

namespace fw {

/// The indices of about `triangles` triangles over the same vertices that keep the shape as well as they can.
/// Triangles must share their vertices wherever the surface is to stay closed.
std::vector<std::uint32_t> SimplifiedIndices(const MeshData& mesh, int triangles);

/// The mesh with as few triangles as keep its surface within about `grain` of where it was.
MeshData Coarsened(const MeshData& mesh, float grain);

}  // namespace fw
