#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fw {

/// Draws a mesh at its node. Disable it to hide the mesh.
class MeshRenderer : public Drawable {
public:
    const Ref<Mesh>& SharedMesh() const { return mMesh; }
    void SetMesh(Ref<Mesh> mesh);

    /// The first material, or null. A change to it shows on all that use it.
    Ref<Material> SharedMaterial() const;
    /// The mesh is drawn once with each.
    std::vector<Ref<Material>> SharedMaterials() const;
    /// Replaces all the materials.
    void SetMaterial(Ref<Material> material);
    void AddMaterial(Ref<Material> material);
    /// The first material (or null), which the first call replaces with a copy for this renderer alone.
    Material* OwnMaterial();
    std::vector<Material*> OwnMaterials();

    /// Just the node's position while there is no mesh.
    virtual Bounds WorldBounds() const;

    /// Asks for HandleVisibility to be sent to the node. Clones do not inherit the request.
    void ReportVisibility();
    /// For the frame loop; see Graphics::UpdateVisibility.
    static void SendVisibilityNotices();

    void Submit(DrawList& list) override;

    /// See DrawItem::SortOrder.
    int SortOrder = 0;
    /// Drawn in full however far away it is; see Camera::DetailTolerance.
    bool KeepsDetail = false;

protected:
    void AddItems(DrawList& list, std::span<const Matrix4> joints) const;

private:
    /// The mesh in as much detail as that camera needs.
    const Mesh& MeshFor(const DrawList& list) const;

    struct MaterialSlot {
        explicit MaterialSlot(Ref<Material> look) : Look(std::move(look)) {}
        /// A clone gets its own copy of a material that was the renderer's own.
        MaterialSlot(const MaterialSlot& other);
        MaterialSlot(MaterialSlot&&) noexcept = default;
        Material* MakeOwn();

        Ref<Material> Look;
        bool IsOwn = false;
    };
    struct CachedBounds {
        Bounds Box;
        std::uint32_t TransformVersion = 0;
        std::uint32_t MeshVersion = 0;
    };

    Ref<Mesh> mMesh;
    std::vector<MaterialSlot> mMaterials;
    mutable NotCloned<CachedBounds> mBounds;
};

/// Draws a mesh whose vertices follow joints. Any number of renderers may share the nodes of one skeleton.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMaxJoints = 64;

    /// One for each of the mesh's BindPoses. The vertices of an empty one stay as they were modelled.
    std::vector<Handle<SceneNode>> Joints;

    /// Of the pose it is in now.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    /// From the mesh's space to the world, for the vertices of one joint.
    Matrix4 PlacementOf(std::size_t joint) const;

    std::vector<Matrix4> mPose;
};

}  // namespace fw
