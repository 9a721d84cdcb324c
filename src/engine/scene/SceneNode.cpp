/*
 * Maintains the tree of nodes and the flags they inherit from it. Link and Unlink change the
 * parent and sibling lists, and RefreshInheritedFlags then carries the active and interface flags
 * downwards. LifeCycle is called after the flags are settled, so that components wake or sleep by
 * the final state. Nodes without a parent are listed in gRoots.
 */
#include "engine/scene/SceneNode.h"

#include "engine/scene/Guard.h"
#include "engine/scene/LifeCycle.h"

namespace fw {
namespace {

std::vector<SceneNode*> gRoots;

int CountNodes(const std::vector<SceneNode*>& nodes) {
    int count = 0;
    for (const SceneNode* node : nodes) count += 1 + CountNodes(node->Children());
    return count;
}

}  // namespace

SceneNode* SceneNode::Create(std::string name, SceneNode* parent) {
    auto* node = new SceneNode();
    node->mName = std::move(name);
    // The layer is copied only here; SetParent leaves it as it is.
    if (parent) node->mLayer = parent->mLayer;
    node->Link(parent);
    LifeCycle::NodeCreated(*node);
    return node;
}

const std::vector<SceneNode*>& SceneNode::Roots() {
    return gRoots;
}

int SceneNode::Count() {
    return CountNodes(gRoots);
}

std::string SceneNode::Path() const {
    return mParent ? mParent->Path() + "/" + mName : mName;
}

void SceneNode::SetLayerOfSubtree(int layer) {
    mLayer = layer;
    for (SceneNode* child : mChildren) child->SetLayerOfSubtree(layer);
}

void SceneNode::SetActive(bool active) {
    if (mActiveSelf == active || !IsAlive()) return;
    mActiveSelf = active;
    RefreshInheritedFlags();
    LifeCycle::SyncSubtree(*this);
}

void SceneNode::MarkAsInterfaceRoot() {
    mInterfaceRoot = true;
    RefreshInheritedFlags();
}

void SceneNode::KeepAcrossScenes() {
    // The mark belongs to the present root and does not follow this node if it later moves to
    // another tree.
    Root()->mKept = true;
}

SceneNode* SceneNode::Root() {
    return mParent ? mParent->Root() : this;
}

SceneNode* SceneNode::Child(int index) const {
    return index >= 0 && index < ChildCount() ? mChildren[index] : nullptr;
}

bool SceneNode::IsWithin(const SceneNode* ancestor) const {
    return this == ancestor || (mParent && mParent->IsWithin(ancestor));
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldTransform) {
    if (parent == mParent || !IsAlive()) return;
    // A parent inside this subtree would close a loop, and the recursive walks up and down the
    // tree would never end.
    if (parent && (parent->IsWithin(this) || !parent->IsAlive())) {
        Log::Error("{} cannot hang under {}, which is destroyed or lies below it.", Path(), parent->Path());
        return;
    }
    // Read before Unlink, because world values depend on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const bool wasActive = mActive;
    Unlink();
    Link(parent);
    if (keepWorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of one, WorldScale shows what the ancestors contribute. A world scale
        // of 6 under an inherited 2 gives a local 3; an inherited 0 cannot be divided by, so the
        // old world scale is taken as the local one.
        mLocalScale = kOne;
        const Vector3 inherited = WorldScale();
        for (int axis = 0; axis < 3; ++axis)
            mLocalScale[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : scale[axis];
        MarkStale();
    }
    // Moving between two active parents, or two inactive ones, changes nothing for the components.
    if (mActive != wasActive) LifeCycle::SyncSubtree(*this);
}

void SceneNode::Link(SceneNode* parent) {
    if (parent && !parent->IsAlive()) {
        // Asked for by a call that outlived its node: the newcomer goes the same way, unseen.
        parent = nullptr;
        mActiveSelf = false;
        Destroy();
    }
    mParent = parent;
    (parent ? parent->mChildren : gRoots).push_back(this);
    RefreshInheritedFlags();
    MarkStale();
}

void SceneNode::Unlink() {
    auto& siblings = mParent ? mParent->mChildren : gRoots;
    // The node must be in the list. The search runs from the back, and base() points one past the
    // match: for the last of three siblings it is end(), and one less is the node.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void SceneNode::RefreshInheritedFlags() {
    const bool active = mActiveSelf && (!mParent || mParent->mActive);
    const bool inInterface = mInterfaceRoot || (mParent && mParent->mInInterface);
    // Children inherit only these two flags, so when neither changes the whole subtree below is
    // already right.
    if (active == mActive && inInterface == mInInterface) return;
    mActive = active;
    mInInterface = inInterface;
    for (SceneNode* child : mChildren) child->RefreshInheritedFlags();
}

void SceneNode::Attach(Component* component, Component* (*copy)(const Component&)) {
    component->mNode = this;
    component->mCopy = copy;
    // The component is listed and knows its node before Sync, which may wake it at once.
    mComponents.push_back(component);
    if (!IsAlive()) return LifeCycle::Destroy(*component);
    LifeCycle::Sync(*component);
}

void SceneNode::Notify(const std::function<void(Component&)>& notice) {
    if (!mActive) return;
    // A notice may add or destroy components, so the loop runs over a copy. Newcomers are not
    // told, and those destroyed on the way are skipped by mDying. The node's active flag is read
    // only once, before the loop.
    for (Component* component : std::vector(mComponents)) {
        if (component->mAwake && !component->mDying) Guarded([&] { notice(*component); });
    }
}

void SceneNode::Send(const Message& message) {
    Notify([&](Component& component) { component.HandleMessage(message); });
}

}  // namespace fw
