/*
 * Gathers vertices whose normals are given and derives the winding of triangles from them.
 * Vertices must therefore be added before the triangles or grids that use them.
 */
#include "content/kit/shape/MeshBuilder.h"

namespace fw::kit {

int MeshBuilder::Vertex(const Vector3& position, const Vector3& normal) {
    mData.Positions.push_back(position);
    const float length = glm::length(normal);
    // A normal without length has no direction, so it becomes kUp instead of a division by zero.
    mData.Normals.push_back(length > 0 ? normal / length : kUp);
    return Count() - 1;
}

void MeshBuilder::Triangle(int a, int b, int c) {
    const Vector3 ab = mData.Positions[b] - mData.Positions[a];
    const Vector3 ac = mData.Positions[c] - mData.Positions[a];
    const Vector3 facing = glm::cross(ab, ac);
    constexpr float kSliver = 1e-5f;
    // Measured against the squared sides, the limit means the same at any size; coinciding corners
    // fail it too.
    if (glm::length(facing) <= kSliver * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;
    if (glm::dot(facing, mData.Normals[a] + mData.Normals[b] + mData.Normals[c]) < 0) std::swap(b, c);
    for (const int index : {a, b, c}) mData.Indices.push_back(static_cast<std::uint32_t>(index));
}

void MeshBuilder::Grid(int first, int columns, int rows, bool wrap) {
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < (wrap ? columns : columns - 1); ++column) {
            const int a = first + row * columns + column;
            // The remainder leads the last column back to the first; without `wrap` the loop stops
            // before it matters.
            const int b = first + row * columns + (column + 1) % columns;
            Triangle(a, b, b + columns);
            Triangle(a, b + columns, a + columns);
        }
    }
}

}  // namespace fw::kit
