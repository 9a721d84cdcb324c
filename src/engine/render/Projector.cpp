/*
 * Cuts a patch out of the surfaces inside a box-shaped beam and draws it with one material. Submit
 * places the beam, picks the renderers that reach into it and refills the patch; AddSurface brings
 * their triangles into the beam's space and drops those that face away, and Cut trims the rest to
 * the box. The patch stays in the beam's space, so its item is drawn with the matrix that places
 * the beam.
 */
#include "engine/render/Projector.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// World units by which the patch floats above the surface.
constexpr float kLift = 0.004f;

using Polygon = std::vector<Vector3>;

/// Keeps the part where side * point[axis] <= side * limit.
void Cut(Polygon& polygon, int axis, float side, float limit) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3& from = polygon[i];
        const Vector3& to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = side * (from[axis] - limit);
        const float toBeyond = side * (to[axis] - limit);
        if (fromBeyond <= 0) kept.push_back(from);
        // Only an edge that truly crosses the limit adds a point; a corner right on it gives a
        // product of 0 and is kept once by the line above. From x = 0 to x = 3 with limit 1, the
        // distances are -1 and 2, so the cut lies 1/3 along, at x = 1.
        if (fromBeyond * toBeyond < 0) kept.push_back(Mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    polygon = std::move(kept);
}

void AddSurface(MeshData& patch, const MeshData& surface, const Matrix4& toBeam, const Bounds& beam) {
    // Negative when the placement mirrors the mesh, which turns the winding of its triangles
    // around.
    const float winding = glm::determinant(glm::mat3(toBeam));
    Polygon polygon;
    for (std::size_t first = 0; first + 2 < surface.Indices.size(); first += 3) {
        Bounds box;
        polygon.clear();
        for (std::size_t i = first; i < first + 3; ++i) {
            box.Include(polygon.emplace_back(TransformPoint(toBeam, surface.Positions[surface.Indices[i]])));
        }
        // The beam runs along +z, so a surface facing it has a normal with negative z. Edge-on
        // triangles, and all those of a mesh scaled flat, give 0 and are dropped too.
        const bool facesAway = winding * glm::cross(polygon[1] - polygon[0], polygon[2] - polygon[0]).z >= 0;
        if (facesAway || !box.Intersects(beam)) continue;
        for (int axis = 0; axis < 3; ++axis) {
            Cut(polygon, axis, -1, beam.Min[axis]);
            Cut(polygon, axis, 1, beam.Max[axis]);
        }
        // Restores the usual winding after mirroring, so that the patch faces the same way as its
        // surface.
        if (winding < 0) std::ranges::reverse(polygon);

        const auto start = static_cast<std::uint32_t>(patch.Positions.size());
        for (std::uint32_t i = 0; i < polygon.size(); ++i) {
            patch.Positions.push_back(polygon[i] - kForward * kLift);
            patch.Uvs.push_back(Vector2(polygon[i] - beam.Min) / Vector2(beam.Size()));
            // Builds a fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0,
            // 3, 4). Fewer than three corners give no triangle.
            if (i >= 2) patch.Indices.insert(patch.Indices.end(), {start, start + i - 1, start + i});
        }
    }
}

// Skinned meshes are left out because their data holds the modelled pose, not the current one. The
// first material's queue decides for the whole renderer.
bool TakesProjection(const MeshRenderer& renderer) {
    const Ref<Material> material = renderer.SharedMaterial();
    return renderer.SharedMesh() && renderer.SharedMesh()->Data().Skin.empty() && material &&
           material->Queue() < kSkyQueue;
}

}  // namespace

void Projector::Submit(DrawList& list) {
    const Vector2 half(OrthographicSize * AspectRatio, OrthographicSize);
    // Written as a negated test so that NaN fails as well. A beam without width or height would
    // also divide by zero in the uvs.
    if (!(half.x > 0 && half.y > 0 && std::isfinite(half.x))) return;
    const Bounds beam{{-half, NearClip}, {half, FarClip}};
    // Leaving out the node's scale keeps the beam's sizes in world units and the matrix
    // invertible.
    const Matrix4 toWorld = ComposeMatrix(Node()->Position(), Node()->Rotation());
    const Bounds reach = beam.Transformed(toWorld);
    if (!list.IsInView(reach)) return;

    if (!Look) Look = MakeRef<Material>("BlobShadow");
    if (!mPatch) mPatch = MakeRef<Mesh>();
    MeshData& patch = mPatch->Edit() = {};
    const Matrix4 toBeam = glm::inverse(toWorld);
    for (const Drawable* drawable : Drawable::All()) {
        const auto* renderer = drawable->IsRunning() ? dynamic_cast<const MeshRenderer*>(drawable) : nullptr;
        if (!renderer || !TakesProjection(*renderer) || !renderer->WorldBounds().Intersects(reach)) continue;
        const SceneNode& node = *renderer->Node();
        if ((IgnoredLayers & MaskOf(node.Layer())) != 0 || !list.Viewer().Sees(node)) continue;
        AddSurface(patch, renderer->SharedMesh()->Data(), toBeam * node.WorldMatrix(), beam);
    }
    list.Add({.Geometry = mPatch.get(), .Look = Look.get(), .World = toWorld});
}

}  // namespace fw
