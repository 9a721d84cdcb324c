#pragma once

#include "engine/render/Mesh.h"

namespace fw {

/// Splits a convex mesh by a plane and closes both pieces.
class QmMeshCutter {
public:
    /// `mesh1` is the piece behind the plane or on it, `mesh2` the one its normal points to; either may come
    /// out empty. The caps show the texture rectangle at `uvOffset`. `isQuad` keeps its proportions, and
    /// `isCenter` keeps it centred on the mesh's origin rather than on the section.
    static void CutMesh(const MeshData& mesh, const Plane& localPlane, MeshData& mesh1, MeshData& mesh2,
                        const Vector2& uvOffset, const Vector2& uvSize, bool isQuad, bool isCenter);

private:
    struct VertexMapping;
    struct CutEdge;
    struct ConvexHullPoint;
    class Piece;
};
}  // namespace fw
