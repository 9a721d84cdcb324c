#pragma once

#include <string>
#include <string_view>

#include "content/kit/shape/Shape.h"
#include "engine/scene/SceneNode.h"

namespace fw {
class Material;
}

/// Puts shapes into the scene. A null parent makes a root.
namespace fw::kit {

using ShapeRecipe = std::function<Shape()>;

/// The one white material of that shader which all models share, so that they are drawn together.
Ref<Material> SharedLook(std::string_view shader = "Lit");
/// Made once for as long as anything uses it. The key must name all that the shape depends on.
Ref<Mesh> SharedMesh(std::string_view key, const ShapeRecipe& make);

/// An empty node at a local position, turned by `euler` degrees.
SceneNode* AddNode(SceneNode* parent, std::string name, const Vector3& position = kZero,
                   const Vector3& euler = kZero);
/// A node that draws a mesh; with the house material unless another is given.
SceneNode* AddMesh(SceneNode* parent, std::string name, Ref<Mesh> mesh, Ref<Material> look = nullptr);
/// For a shape that is used once.
SceneNode* AddShape(SceneNode* parent, std::string name, const Shape& shape, std::string_view shader = "Lit");
/// For a shape that comes again, in this scene or in each instance of a template; see SharedMesh.
SceneNode* AddModel(SceneNode* parent, std::string name, std::string_view key, const ShapeRecipe& make,
                    std::string_view shader = "Lit");
/// Sets the local transform in one go and hands the node back.
SceneNode* Place(SceneNode* node, const Vector3& position, float turnY = 0, float scale = 1);

/// A soft spot just above y = 0, for the shader "BlobShadow". Any number can be merged into one shape.
Shape ShadowSpot(float radiusX, float radiusZ);
/// A shadow that fills a rectangle and fades out across `softness` around its edge.
Shape ShadowPatch(float width, float depth, float softness);
/// A child "Shadow" on the level ground at the parent's origin.
SceneNode* AddBlobShadow(SceneNode* parent, float radiusX, float radiusZ);
inline SceneNode* AddBlobShadow(SceneNode* parent, float radius) {
    return AddBlobShadow(parent, radius, radius);
}

/// Of the meshes on the active nodes of a subtree.
int TrianglesOf(const SceneNode& root);

}  // namespace fw::kit
