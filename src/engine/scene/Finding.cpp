/*
 * Looks up nodes by path, name or tag. Find tries the path at each active node in turn: Follow
 * matches the first part and leaves the rest to FindChild, which calls Follow on the children, one
 * level for each slash.
 */
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// Visits the active nodes in tree order until `visit` gives a node.
template <class Visit>
SceneNode* SearchActive(const std::vector<SceneNode*>& nodes, const Visit& visit) {
    for (SceneNode* node : nodes) {
        // Passes over the whole branch, since nothing below a switched-off node is active.
        if (!node->IsActiveSelf()) continue;
        if (SceneNode* found = visit(*node)) return found;
        if (SceneNode* found = SearchActive(node->Children(), visit)) return found;
    }
    return nullptr;
}

/// The end of `path`, if that begins with the node's own name.
SceneNode* Follow(SceneNode& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (node.Name() != path.substr(0, slash)) return nullptr;
    // For "Arm/Hand" the slash is at 3: this node must be "Arm", and FindChild gets "Hand".
    return slash == std::string_view::npos ? &node : node.FindChild(path.substr(slash + 1));
}

}  // namespace

SceneNode* SceneNode::Find(std::string_view path) {
    // Only the node that begins the path must be active; those after it may be switched off.
    return SearchActive(Roots(), [&](SceneNode& node) { return Follow(node, path); });
}

std::vector<SceneNode*> SceneNode::FindAllWithTag(std::string_view tag) {
    std::vector<SceneNode*> found;
    SearchActive(Roots(), [&](SceneNode& node) -> SceneNode* {
        if (node.mTag == tag) found.push_back(&node);
        // Null keeps the search going through the whole tree.
        return nullptr;
    });
    return found;
}

SceneNode* SceneNode::FindChild(std::string_view path) const {
    for (SceneNode* child : mChildren) {
        // If several children share the name, the first that leads to the end of the path wins.
        if (SceneNode* found = Follow(*child, path)) return found;
    }
    return nullptr;
}

// Tries all direct children before going deeper, so a child wins over a grandchild in an earlier
// branch.
SceneNode* SceneNode::FindDescendant(std::string_view name) const {
    for (SceneNode* child : mChildren) {
        if (child->mName == name) return child;
    }
    for (const SceneNode* child : mChildren) {
        if (SceneNode* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

}  // namespace fw
