/*
 * Keeps a copy of each mesh on the graphics card and binds it for instanced drawing. Bind makes
 * the copy when there is none or its context is gone, calls Upload when the versions differ, and
 * then points the placement attributes at the caller's buffer.
 */
#include "engine/render/gpu/GpuMesh.h"

namespace fw {
namespace {

struct Vertex {
    Vector3 Position;
    Vector3 Normal;
    Color Tint;
    Vector2 Uv;
};

template <class T>
T AtOr(const std::vector<T>& values, std::size_t index, const T& otherwise) {
    return index < values.size() ? values[index] : otherwise;
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

void Describe(GLuint attribute, int size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

void GpuMesh::Upload(const MeshData& data) const {
    // Version is still 0 at the first upload, as Bind sets it afterwards. A mesh that is sent
    // again is expected to go on changing.
    const GLenum usage = Version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    std::vector<Vertex> vertices;
    vertices.reserve(data.Positions.size());
    for (std::size_t i = 0; i < data.Positions.size(); ++i) {
        vertices.push_back({data.Positions[i], AtOr(data.Normals, i, kUp), AtOr(data.Colors, i, kWhite),
                            AtOr(data.Uvs, i, Vector2(0))});
    }
    // The vertex array records this binding, so Layout must be bound before Upload is called.
    Fill(GL_ELEMENT_ARRAY_BUFFER, Indices, data.Indices, usage);
    Fill(GL_ARRAY_BUFFER, Vertices, vertices, usage);
    Describe(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    Describe(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    Describe(kColor, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Tint));
    Describe(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));

    if (data.Skin.empty()) return;
    std::vector<SkinWeights> skin = data.Skin;
    // Vertices without weights get default ones, so the card never reads past the end of the
    // buffer.
    skin.resize(data.Positions.size());
    Fill(GL_ARRAY_BUFFER, Skin, skin, usage);
    Describe(kJoints, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), offsetof(SkinWeights, Joints));
    Describe(kWeights, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, Weights));
}

void GpuMesh::Bind(const Mesh& mesh, GLuint placements, std::size_t firstPlacement) {
    if (!mesh.mGpu || !mesh.mGpu->Layout.IsAlive()) mesh.mGpu = std::make_shared<GpuMesh>();
    GpuMesh& gpu = *mesh.mGpu;
    glBindVertexArray(gpu.Layout);
    if (gpu.Version != mesh.Version()) {
        gpu.Upload(mesh.Data());
        gpu.Version = mesh.Version();
    }

    // Must follow Upload, which leaves its own buffer bound: each attribute takes its data from
    // the buffer bound when it is described. A placement is 48 bytes, so row 1 of placement 2
    // starts at 2 * 48 + 16 = 112.
    glBindBuffer(GL_ARRAY_BUFFER, placements);
    for (GLuint row = 0; row < 3; ++row) {
        Describe(kFirstPlacementRow + row, 4, GL_FLOAT, sizeof(MatrixRows),
                 firstPlacement * sizeof(MatrixRows) + row * sizeof(Vector4));
        glVertexAttribDivisor(kFirstPlacementRow + row, 1);
    }
}

}  // namespace fw
