/*
 * Numbers the vertices of a closed, drum-like mesh and fills in its triangles, surface positions
 * and surface normals. At is the single source of vertex indices, so the other methods agree on
 * the layout. MakeMesh has to size the arrays before the other two write into them.
 */
#include "toolkit/fluid/FluidGrid.h"

namespace fw {

// With 12 directions, At(2, -1) is 1 + 12 + 11 = 24, the last vertex of ring 2. Only one turn
// below zero is made up for, so a direction must not be less than -Directions.
std::uint32_t FluidGrid::At(int ring, int direction) const {
    return ring == 0 ? 0 : 1 + (ring - 1) * Directions + (direction + Directions) % Directions;
}

MeshData FluidGrid::MakeMesh() const {
    // One ring past the rim starts just after the last rim vertex, which makes it the bottom
    // centre: 3 directions and 1 ring give 7, hence 8 vertices.
    const std::uint32_t bottom = At(Rim() + 1, 0);
    MeshData mesh;
    mesh.Positions.assign(bottom + 1, kZero);
    mesh.Normals.assign(bottom + 1, kUp);
    mesh.Colors.assign(bottom + 1, kWhite);
    const auto add = [&](std::initializer_list<std::uint32_t> corners) {
        mesh.Indices.insert(mesh.Indices.end(), corners);
    };

    for (int k = 0; k < Directions; ++k) add({0, At(1, k + 1), At(1, k)});
    for (int r = 1; r < Rings; ++r) {
        for (int k = 0; k < Directions; ++k)
            add({At(r, k), At(r + 1, k + 1), At(r + 1, k), At(r, k), At(r, k + 1), At(r + 1, k + 1)});
    }
    for (int k = 0; k < Directions; ++k) add({bottom, At(Rim(), k), At(Rim(), k + 1)});
    for (int k = 0; k < Directions; ++k)
        add({At(Rim(), k), At(Rings, k), At(Rim(), k + 1), At(Rings, k), At(Rings, k + 1), At(Rim(), k + 1)});
    return mesh;
}

void FluidGrid::PlaceSurface(MeshData& mesh, float level, std::span<const Vector3> edge) const {
    for (int r = 0; r <= Rings; ++r) {
        for (int k = 0; k < Directions; ++k) {
            mesh.Positions[At(r, k)] =
                Mix(kUp * level, edge[k], static_cast<float>(r) / static_cast<float>(Rings));
        }
    }
}

void FluidGrid::UpdateSurfaceNormals(MeshData& mesh) const {
    Vector3 centerSum;
    for (int k = 0; k < Directions; ++k) {
        centerSum += glm::cross(mesh.Positions[At(1, k + 1)] - mesh.Positions[0],
                                mesh.Positions[At(1, k)] - mesh.Positions[0]);
        // The outermost ring takes the rim as its outer neighbour, so its normals lean towards the
        // wall. Summing the cross products before normalizing lets larger faces count for more.
        for (int r = 1; r <= Rings; ++r) {
            const auto towards = [&](int ring, int direction) {
                return mesh.Positions[At(ring, direction)] - mesh.Positions[At(r, k)];
            };
            const Vector3 next = towards(r, k + 1), previous = towards(r, k - 1), inner = towards(r - 1, k),
                          outer = towards(r + 1, k);
            mesh.Normals[At(r, k)] = Normalized(glm::cross(next, outer) + glm::cross(outer, previous) +
                                                glm::cross(previous, inner) + glm::cross(inner, next));
        }
    }
    mesh.Normals[0] = Normalized(centerSum);
}

}  // namespace fw
