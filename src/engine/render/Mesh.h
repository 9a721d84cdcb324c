#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Resources.h"

namespace fw {

/// Up to four joints that move a vertex. The weights add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> Joints{};
    std::array<float, 4> Weights{1, 0, 0, 0};
};

/// Plain geometry. Each list but Indices has one entry for each position, or none.
struct MeshData {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Color> Colors;
    /// (0, 0) is a texture's bottom-left corner.
    std::vector<Vector2> Uvs;
    std::vector<SkinWeights> Skin;
    /// Three for each triangle, clockwise as seen from its front: cross(b - a, c - a) points outwards.
    std::vector<std::uint32_t> Indices;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    Bounds ComputeBounds() const;
    /// Smooth across shared vertices, weighted by area.
    void RecalculateNormals();
};

struct GpuMesh;

/// Geometry that can be drawn. It goes to the graphics card when first drawn and after each change.
class Mesh : public Asset {
public:
    explicit Mesh(MeshData data = {});
    Mesh(const Mesh&) = delete;
    ~Mesh() override;

    const MeshData& Data() const { return mData; }
    /// For a changing mesh. Ask anew for each change.
    MeshData& Edit();
    const Bounds& LocalBounds() const;
    /// For each joint up to the last one in use, the box around the vertices it moves, as modelled.
    const std::vector<Bounds>& JointBounds() const;
    /// Changes with every Edit.
    std::uint32_t Version() const { return mVersion; }

    /// A version with fewer triangles whose surface strays by `tolerance` at most, in the mesh's own units.
    /// There are a few steps, each made when first asked for; below the finest it is the mesh itself.
    const Mesh& Coarser(float tolerance) const;

    /// For a skinned mesh: from the mesh's space to each joint's, in the pose it was modelled in.
    std::vector<Matrix4> BindPoses;

private:
    friend struct GpuMesh;

    void RefreshBounds() const;

    MeshData mData;
    std::uint32_t mVersion = 1;
    mutable Bounds mBounds;
    mutable std::vector<Bounds> mJointBounds;
    mutable std::uint32_t mBoundsVersion = 0;
    mutable std::shared_ptr<GpuMesh> mGpu;
    mutable std::array<Ref<Mesh>, 5> mCoarser;
};

}  // namespace fw
