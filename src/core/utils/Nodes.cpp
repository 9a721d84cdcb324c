/*
 * Finds nodes by name, builds them from templates and attaches them to a parent. The building form
 * with a parent goes through AddChild, so both ways of attaching leave the same local transform.
 */
#include "core/utils/Nodes.h"

#include "engine/render/MeshRenderer.h"

namespace fw::ToolUtils {

SceneNode* FindSceneNodeByName(const SceneNode* parent, std::string_view name) {
    if (!parent) return nullptr;
    // Among children of the same name the first one wins.
    const auto found = std::ranges::find(parent->Children(), name, &SceneNode::Name);
    return found == parent->Children().end() ? nullptr : *found;
}

SceneNode* FindSceneNodeByNameInAllChildren(const SceneNode* parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

SceneNode* InstantiateNodeTemplate(std::string_view nodeTemplateFullpath) {
    return Resources::Instantiate(nodeTemplateFullpath);
}

SceneNode* InstantiateNodeTemplate(std::string_view nodeTemplateFullpath, SceneNode* parent,
                                   bool layerFollowParent) {
    // Must outlive the AddChild below, so that components wake only after the parent, layer and
    // transform are set.
    const BuildScope whole;
    // Built under its parent, a template starts out on the parent's layer.
    SceneNode* instance = Resources::Instantiate(nodeTemplateFullpath, layerFollowParent ? parent : nullptr);
    if (instance) AddChild(parent, instance, layerFollowParent);
    return instance;
}

void AddChild(SceneNode* parent, SceneNode* child, bool layerFollowParent) {
    if (layerFollowParent && parent) child->SetLayer(parent->Layer());
    // Skipped for a template that was already built under this parent. The transform is reset
    // below in either case.
    if (child->Parent() != parent) child->SetParent(parent, false);
    child->SetLocalTransform(kZero, kNoRotation, kOne);
}

void SetShader(SceneNode* node, const Ref<Shader>& shader) {
    for (MeshRenderer* renderer : node->GetAllInChildren<MeshRenderer>(true)) {
        // A renderer without a material is passed over. Using its own material keeps the change
        // away from nodes outside the subtree.
        if (Material* material = renderer->OwnMaterial()) material->SetShader(shader);
    }
}

}  // namespace fw::ToolUtils
