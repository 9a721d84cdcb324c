#pragma once

#include "engine/scene/SceneNode.h"

namespace fw {

struct Shader;

/// Finding and building scene nodes. Names match exactly, inactive nodes count, and a null parent gives null.
namespace ToolUtils {

/// Among the direct children.
SceneNode* FindSceneNodeByName(const SceneNode* parent, std::string_view name);
/// At any depth; all children are compared before the search descends.
SceneNode* FindSceneNodeByNameInAllChildren(const SceneNode* parent, std::string_view name);

/// The T on the descendant of that name; null when either is missing.
template <class T>
T* FindComponent(const SceneNode* node, std::string_view name) {
    const SceneNode* found = FindSceneNodeByNameInAllChildren(node, name);
    return found ? found->Get<T>() : nullptr;
}

/// A new root, with the template's own transform; null when the path holds no template.
SceneNode* InstantiateNodeTemplate(std::string_view nodeTemplateFullpath);
/// Attached as by AddChild. Its components wake once it is in place.
SceneNode* InstantiateNodeTemplate(std::string_view nodeTemplateFullpath, SceneNode* parent,
                                   bool layerFollowParent);
/// Puts `child` at the origin of `parent`, unturned and at scale 1. Only its own layer follows.
void AddChild(SceneNode* parent, SceneNode* child, bool layerFollowParent);

/// A T on a new root.
template <class T>
T* CreateSceneNode() {
    return SceneNode::Create()->Add<T>();
}

/// On the own material of every renderer in the subtree.
void SetShader(SceneNode* node, const Ref<Shader>& shader);

}  // namespace ToolUtils
}  // namespace fw
