#include "engine/render/Simplify.h"

#include <meshoptimizer.h>

namespace fw {

std::vector<std::uint32_t> SimplifiedIndices(const MeshData& mesh, int triangles) {
    if (mesh.TriangleCount() <= triangles) return mesh.Indices;
    constexpr float kAnyError = 1;
    std::vector<std::uint32_t> indices(mesh.Indices.size());
    indices.resize(meshopt_simplify(indices.data(), mesh.Indices.data(), mesh.Indices.size(),
                                    &mesh.Positions[0].x, mesh.Positions.size(), sizeof(Vector3),
                                    static_cast<std::size_t>(triangles) * 3, kAnyError, 0, nullptr));
    return indices;
}

}  // namespace fw
