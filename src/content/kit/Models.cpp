/*
 * Turns shapes into scene nodes with a mesh and a material. Both are looked up by key in
 * Resources, so models with equal keys share them; AddShape instead makes a new mesh at each call.
 * The shadow helpers lay flat surfaces just above the ground.
 */
#include "content/kit/Models.h"

#include "content/kit/shape/Solids.h"
#include "engine/render/MeshRenderer.h"

namespace fw::kit {
namespace {

// Keeps shadows from flickering against ground at y = 0.
constexpr float kShadowLift = 0.01f;

}  // namespace

Ref<Material> SharedLook(std::string_view shader) {
    return Resources::Shared<Material>("Looks/" + std::string(shader),
                                       [&] { return MakeRef<Material>(shader); });
}

Ref<Mesh> SharedMesh(std::string_view key, const ShapeRecipe& make) {
    // The recipe runs only when the key has no mesh yet, so a different shape under a used key
    // would show the old one.
    return Resources::Shared<Mesh>("Meshes/" + std::string(key), [&] { return make().ToMesh(); });
}

SceneNode* AddNode(SceneNode* parent, std::string name, const Vector3& position, const Vector3& euler) {
    SceneNode* node = SceneNode::Create(std::move(name), parent);
    node->SetLocalTransform(position, FromEuler(euler), kOne);
    return node;
}

SceneNode* AddMesh(SceneNode* parent, std::string name, Ref<Mesh> mesh, Ref<Material> look) {
    SceneNode* node = SceneNode::Create(std::move(name), parent);
    MeshRenderer* renderer = node->Add<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetMaterial(look ? std::move(look) : SharedLook());
    return node;
}

SceneNode* AddShape(SceneNode* parent, std::string name, const Shape& shape, std::string_view shader) {
    return AddMesh(parent, std::move(name), shape.ToMesh(), SharedLook(shader));
}

SceneNode* AddModel(SceneNode* parent, std::string name, std::string_view key, const ShapeRecipe& make,
                    std::string_view shader) {
    return AddMesh(parent, std::move(name), SharedMesh(key, make), SharedLook(shader));
}

SceneNode* Place(SceneNode* node, const Vector3& position, float turnY, float scale) {
    node->SetLocalTransform(position, FromEuler(0, turnY, 0), Vector3(scale));
    return node;
}

Shape ShadowSpot(float radiusX, float radiusZ) {
    return Surface(1, 1, [=](float u, float v) {
        return Vector3((2 * u - 1) * radiusX, kShadowLift, (2 * v - 1) * radiusZ);
    });
}

Shape ShadowPatch(float width, float depth, float softness) {
    // A spot cut in four and pulled apart.
    const auto along = [=](float t, float size) {
        // The surface's points lie at 0, 1/3, 2/3 and 1. The outer ones go half the softness
        // beyond the rectangle and the inner ones as far inside it: size 4 and softness 1 give
        // -2.5, -1.5, 1.5 and 2.5.
        const float fromMiddle =
            t < 0.1f || t > 0.9f ? size / 2 + softness / 2 : std::max(size / 2 - softness / 2, 0.01f);
        return t < 0.5f ? -fromMiddle : fromMiddle;
    };
    MeshData patch = Surface(3, 3, [&](float u, float v) {
                         return Vector3(along(u, width), kShadowLift, along(v, depth));
                     }).Data();
    // Moves 1/3 and 2/3 to 0.5, so that the middle shows the spot's centre throughout and only the
    // border fades.
    for (Vector2& uv : patch.Uvs) uv = (glm::step(0.1f, uv) + glm::step(0.9f, uv)) / 2.0f;
    return Shape(std::move(patch));
}

SceneNode* AddBlobShadow(SceneNode* parent, float radiusX, float radiusZ) {
    SceneNode* shadow = AddModel(
        parent, "Shadow", "ShadowSpot", [] { return ShadowSpot(1, 1); }, "BlobShadow");
    // The shared spot has radius 1 and gets its size here; y keeps scale 1 so that the lift stays
    // the same.
    shadow->SetLocalScale({radiusX, 1, radiusZ});
    return shadow;
}

int TrianglesOf(const SceneNode& root) {
    int triangles = 0;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        // A mesh that several nodes share counts once for each of them.
        if (renderer->IsEnabled() && renderer->SharedMesh())
            triangles += renderer->SharedMesh()->Data().TriangleCount();
    }
    return triangles;
}

}  // namespace fw::kit
