/*
 * Draws a mesh once for each material slot, and tells nodes when a watched renderer comes into or
 * goes out of view. Submit tests the world bounds, then AddItems drops what is covered and adds an
 * item for each slot with the mesh that MeshFor picks. Visibility runs apart from drawing:
 * ReportVisibility enters a renderer in a list shared by all, and SendVisibilityNotices checks
 * that list against the cameras. The world box is cached under the versions of the mesh and of the
 * node's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

// Starts as not visible, so a renderer that never comes into view brings no notice, and its first
// notice says that it is visible.
struct Watched {
    Handle<MeshRenderer> Renderer;
    bool WasVisible = false;
};

std::vector<Watched> gWatched;

std::vector<DrawList> RunningViews() {
    std::vector<DrawList> views;
    for (const Camera* camera : Camera::All()) {
        const Rect pixels = camera->PixelRect();
        views.emplace_back(*camera, Vector2(pixels.width, pixels.height));
    }
    return views;
}

// A renderer that is not running counts as out of view, whatever the cameras show.
bool IsInAny(const std::vector<DrawList>& views, const MeshRenderer& renderer) {
    return renderer.IsRunning() && std::ranges::any_of(views, [&](const DrawList& view) {
               return view.Viewer().Sees(*renderer.Node()) && view.IsInView(renderer.WorldBounds());
           });
}

}  // namespace

MeshRenderer::MaterialSlot::MaterialSlot(const MaterialSlot& other)
    : Look(other.IsOwn ? MakeRef<Material>(*other.Look) : other.Look), IsOwn(other.IsOwn) {}

Material* MeshRenderer::MaterialSlot::MakeOwn() {
    // The flag is read and set in one step, so only the first call copies; later calls return the
    // same material with its changes.
    if (!std::exchange(IsOwn, true)) Look = MakeRef<Material>(*Look);
    return Look.get();
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    mMesh = std::move(mesh);
    // Mesh versions start at 1, so 0 forces a new box. Otherwise a new mesh with the old one's
    // version number would keep the old box.
    mBounds.MeshVersion = 0;
}

Ref<Material> MeshRenderer::SharedMaterial() const {
    return mMaterials.empty() ? nullptr : mMaterials.front().Look;
}

std::vector<Ref<Material>> MeshRenderer::SharedMaterials() const {
    std::vector<Ref<Material>> materials;
    for (const MaterialSlot& slot : mMaterials) materials.push_back(slot.Look);
    return materials;
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
    // A null material leaves no slots, so nothing is drawn.
    mMaterials.clear();
    AddMaterial(std::move(material));
}

void MeshRenderer::AddMaterial(Ref<Material> material) {
    if (material) mMaterials.emplace_back(std::move(material));
}

Material* MeshRenderer::OwnMaterial() {
    return mMaterials.empty() ? nullptr : mMaterials.front().MakeOwn();
}

std::vector<Material*> MeshRenderer::OwnMaterials() {
    std::vector<Material*> materials;
    for (MaterialSlot& slot : mMaterials) materials.push_back(slot.MakeOwn());
    return materials;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mMesh || mMesh->LocalBounds().IsEmpty()) return Bounds::Around(Node()->Position(), kZero);
    if (mBounds.MeshVersion != mMesh->Version() || mBounds.TransformVersion != Node()->TransformVersion()) {
        mBounds.Box = mMesh->LocalBounds().Transformed(Node()->WorldMatrix());
        mBounds.MeshVersion = mMesh->Version();
        mBounds.TransformVersion = Node()->TransformVersion();
    }
    return mBounds.Box;
}

void MeshRenderer::ReportVisibility() {
    const auto isThis = [this](const Watched& watched) { return watched.Renderer.Get() == this; };
    if (std::ranges::none_of(gWatched, isThis)) gWatched.push_back({this});
}

void MeshRenderer::SendVisibilityNotices() {
    // Handles of renderers that are gone must leave the list first, as the loop below dereferences
    // each one.
    std::erase_if(gWatched, [](const Watched& watched) { return !watched.Renderer; });
    if (gWatched.empty()) return;

    // All are tested before any is told, as a notice may change the cameras or the list.
    const std::vector<DrawList> views = RunningViews();
    std::vector<Watched> changed;
    for (Watched& watched : gWatched) {
        const bool visible = IsInAny(views, *watched.Renderer);
        // The entry is copied with its new state, so the notices do not depend on gWatched, which
        // they may change.
        if (std::exchange(watched.WasVisible, visible) != visible) changed.push_back(watched);
    }
    for (const Watched& watched : changed) {
        // An earlier notice may have destroyed this renderer.
        if (!watched.Renderer) continue;
        watched.Renderer->Node()->Notify([&](Component& each) { each.HandleVisibility(watched.WasVisible); });
    }
}

void MeshRenderer::Submit(DrawList& list) {
    if (mMesh && list.IsInView(WorldBounds())) AddItems(list, {});
}

const Mesh& MeshRenderer::MeshFor(const DrawList& list) const {
    // Small meshes gain little, and would no longer be drawn together.
    constexpr int kFewTriangles = 200;
    const Camera& camera = list.Viewer();
    if (KeepsDetail || camera.DetailTolerance == 0 || mMesh->Data().TriangleCount() <= kFewTriangles)
        return *mMesh;
    const Bounds box = WorldBounds();
    // The distance is to the nearest point of the box. From inside the box it is 0, which makes
    // the tolerance 0 and keeps the full mesh.
    const float distance =
        glm::distance(list.EyePosition(), glm::clamp(list.EyePosition(), box.Min, box.Max));
    // The height of the view at that distance: 10 units away with a field of view of 60 degrees,
    // it is 2 * 10 * tan(30°), about 11.5.
    const float viewHeight = 2 * distance * std::tan(Radians(camera.FieldOfView / 2));
    const Vector3 scale = glm::abs(Node()->WorldScale());
    // The tolerance is in the mesh's own units, so it is divided by the largest scale, the one
    // that stretches an error most. The floor of 1e-4 prevents a division by zero.
    return mMesh->Coarser(viewHeight * camera.DetailTolerance / std::max({scale.x, scale.y, scale.z, 1e-4f}));
}

void MeshRenderer::AddItems(DrawList& list, std::span<const Matrix4> joints) const {
    if (list.Viewer().Covered.width > 0 && list.IsCovered(WorldBounds())) return;
    for (const MaterialSlot& slot : mMaterials) {
        list.Add({.Geometry = &MeshFor(list),
                  .Look = slot.Look.get(),
                  .World = Node()->WorldMatrix(),
                  .SortOrder = SortOrder,
                  .Joints = joints});
    }
}

}  // namespace fw
