/*
 * Thins out triangles with meshoptimizer, either to a target count or within an allowed error.
 * Both ways shorten only the index list and leave the vertices alone.
 */
#include "engine/render/Simplify.h"

#include <meshoptimizer.h>

namespace fw {

std::vector<std::uint32_t> SimplifiedIndices(const MeshData& mesh, int triangles) {
    if (mesh.TriangleCount() <= triangles) return mesh.Indices;
    // The error is relative to the mesh's size, so 1 leaves the count as the practical limit.
    constexpr float kAnyError = 1;
    // The library needs room for as many indices as it is given; the count it returns then trims
    // the list.
    std::vector<std::uint32_t> indices(mesh.Indices.size());
    indices.resize(meshopt_simplify(indices.data(), mesh.Indices.data(), mesh.Indices.size(),
                                    &mesh.Positions[0].x, mesh.Positions.size(), sizeof(Vector3),
                                    static_cast<std::size_t>(triangles) * 3, kAnyError, 0, nullptr));
    return indices;
}

MeshData Coarsened(const MeshData& mesh, float grain) {
    MeshData coarse = mesh;
    // Must come before the first position is read, as an empty mesh may have none.
    if (mesh.Indices.empty()) return coarse;
    const float* positions = &mesh.Positions[0].x;
    const float size = meshopt_simplifyScale(positions, mesh.Positions.size(), sizeof(Vector3));
    // The target of 0 leaves the error as the only limit. It is passed as a share of the size: a
    // grain of 0.02 on a size of 4 is 0.005.
    coarse.Indices.resize(meshopt_simplify(coarse.Indices.data(), mesh.Indices.data(), mesh.Indices.size(),
                                           positions, mesh.Positions.size(), sizeof(Vector3), 0, grain / size,
                                           0, nullptr));
    return coarse;
}

}  // namespace fw
