/*
 * Poses a skinned mesh by its joint nodes, for its bounds and for drawing. WorldBounds merges the
 * joints' boxes, each moved by PlacementOf; Submit tests the result, then fills mPose with one
 * matrix for each joint and hands it to AddItems.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw {

// The caller must make sure that there is a mesh and that the joint is within its BindPoses.
Matrix4 SkinnedMeshRenderer::PlacementOf(std::size_t joint) const {
    const SceneNode* node = joint < Joints.size() ? Joints[joint].Get() : nullptr;
    return node ? node->WorldMatrix() * SharedMesh()->BindPoses[joint] : Node()->WorldMatrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!SharedMesh()) return MeshRenderer::WorldBounds();
    const std::vector<Bounds>& parts = SharedMesh()->JointBounds();
    Bounds bounds;
    for (std::size_t joint = 0; joint < std::min(parts.size(), SharedMesh()->BindPoses.size()); ++joint) {
        if (!parts[joint].IsEmpty()) bounds.Include(parts[joint].Transformed(PlacementOf(joint)));
    }
    // A mesh without skin or bind poses falls back to its box as a rigid mesh.
    return bounds.IsEmpty() ? MeshRenderer::WorldBounds() : bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!SharedMesh() || !list.IsInView(WorldBounds())) return;

    // Everything is measured from the renderer's node, so that a pose far from the origin stays precise.
    const Matrix4& world = Node()->WorldMatrix();
    // A node scaled to zero along an axis has no inverse, so it is not drawn.
    if (glm::determinant(glm::mat3(world)) == 0) return;
    const Matrix4 toLocal(glm::inverse(glm::mat3(world)));
    const std::vector<Matrix4>& bindPoses = SharedMesh()->BindPoses;
    mPose.assign(std::min<std::size_t>(SharedMesh()->JointBounds().size(), kMaxJoints), Matrix4());
    for (std::size_t joint = 0; joint < std::min({mPose.size(), bindPoses.size(), Joints.size()}); ++joint) {
        if (!Joints[joint]) continue;
        Matrix4 placement = Joints[joint]->WorldMatrix();
        // Column 3 holds the position: with the renderer at x = 1000 and a joint at 1001, just 1
        // remains. That is why toLocal needs no translation.
        placement[3] -= Vector4(Vector3(world[3]), 0);
        mPose[joint] = toLocal * placement * bindPoses[joint];
    }
    AddItems(list, mPose);
}

}  // namespace fw
