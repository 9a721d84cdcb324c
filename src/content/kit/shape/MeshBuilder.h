#pragma once

#include "content/kit/shape/Shape.h"

namespace fw::kit {

/// Collects the vertices and triangles of a solid whose normals are known. Triangles are wound to agree
/// with their normals, and those without area are dropped.
class MeshBuilder {
public:
    int Count() const { return static_cast<int>(mData.Positions.size()); }
    int Vertex(const Vector3& position, const Vector3& normal);
    void Triangle(int a, int b, int c);
    /// Joins the `rows` runs of `columns` vertices that start at `first`. With `wrap` each run is a ring.
    void Grid(int first, int columns, int rows, bool wrap);
    Shape Finish() { return Shape(std::move(mData)); }

private:
    MeshData mData;
};

}  // namespace fw::kit
