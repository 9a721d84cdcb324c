#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gpu/Device.h"

namespace fw {

/// The locations that assets/shaders/include/Common.glsl declares.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kJoints, kWeights, kFirstPlacementRow };

/// The three rows of a matrix that has no projection.
using MatrixRows = glm::mat3x4;

inline MatrixRows RowsOf(const Matrix4& matrix) {
    return MatrixRows(glm::transpose(matrix));
}

/// The graphics card's side of a Mesh.
struct GpuMesh {
    /// Binds it, sending what has changed. Its instances are placed by the MatrixRows in `placements`.
    static void Bind(const Mesh& mesh, GLuint placements, std::size_t firstPlacement);

    GlObject Layout{glGenVertexArrays, glDeleteVertexArrays};
    GlObject Vertices{glGenBuffers, glDeleteBuffers};
    GlObject Skin{glGenBuffers, glDeleteBuffers};
    GlObject Indices{glGenBuffers, glDeleteBuffers};
    std::uint32_t Version = 0;

private:
    void Upload(const MeshData& data) const;
};

}  // namespace fw
