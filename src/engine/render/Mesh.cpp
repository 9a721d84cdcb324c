/*
 * Derives bounds, normals and coarser versions from plain geometry. Bounds are refreshed when
 * asked for and the version has moved on; coarser meshes are made on demand and kept. Edit ties
 * these together: it raises the version and drops the coarser meshes. Finish writing through its
 * reference before asking for bounds or a coarser mesh, as later writes go unnoticed until the
 * next Edit.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Simplify.h"

namespace fw {

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const Vector3& position : Positions) bounds.Include(position);
    return bounds;
}

void MeshData::RecalculateNormals() {
    Normals.assign(Positions.size(), Vector3(0));
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vector3& a = Positions[Indices[i]];
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // gives large triangles more weight.
        const Vector3 areaNormal = glm::cross(Positions[Indices[i + 1]] - a, Positions[Indices[i + 2]] - a);
        for (std::size_t corner = 0; corner < 3; ++corner) Normals[Indices[i + corner]] += areaNormal;
    }
    for (Vector3& normal : Normals) {
        const float length = glm::length(normal);
        // A vertex without triangles, or whose normals cancel out, has length 0 and gets kUp
        // instead of a division by zero.
        normal = length > 0 ? normal / length : kUp;
    }
}

Mesh::Mesh(MeshData data) : mData(std::move(data)) {}

Mesh::~Mesh() = default;

MeshData& Mesh::Edit() {
    ++mVersion;
    mCoarser = {};
    return mData;
}

const Mesh& Mesh::Coarser(float tolerance) const {
    constexpr float kFinestStep = 0.035f;
    // Small things, such as a hat, begin with a step of this share of their size.
    constexpr float kFinestShare = 0.005f;
    constexpr float kStepRatio = 1.7f;
    // With a box diagonal of 4 the finest grain is min(0.035, 0.02) = 0.02. A tolerance of 0.05
    // then allows one step to 0.034, but not the next to 0.0578, so step 1 is used.
    float grain = std::min(kFinestStep, kFinestShare * glm::length(LocalBounds().Size()));
    if (tolerance < grain) return *this;
    std::size_t step = 0;
    for (; step + 1 < mCoarser.size() && grain * kStepRatio <= tolerance; ++step) grain *= kStepRatio;
    if (!mCoarser[step]) mCoarser[step] = MakeRef<Mesh>(Coarsened(mData, grain));
    return *mCoarser[step];
}

const Bounds& Mesh::LocalBounds() const {
    RefreshBounds();
    return mBounds;
}

const std::vector<Bounds>& Mesh::JointBounds() const {
    RefreshBounds();
    return mJointBounds;
}

void Mesh::RefreshBounds() const {
    // The version starts at 1 and this mark at 0, so the first call computes.
    if (std::exchange(mBoundsVersion, mVersion) == mVersion) return;
    mBounds = mData.ComputeBounds();
    mJointBounds.clear();
    for (std::size_t vertex = 0; vertex < std::min(mData.Skin.size(), mData.Positions.size()); ++vertex) {
        const SkinWeights& skin = mData.Skin[vertex];
        for (std::size_t i = 0; i < skin.Joints.size(); ++i) {
            if (skin.Weights[i] <= 0) continue;
            // Joints skipped by the growth get empty boxes, which callers must expect.
            if (skin.Joints[i] >= mJointBounds.size()) mJointBounds.resize(skin.Joints[i] + 1);
            mJointBounds[skin.Joints[i]].Include(mData.Positions[vertex]);
        }
    }
}

}  // namespace fw
