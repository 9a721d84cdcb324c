/*
 * Copies a subtree in two passes. The first reserves an id for the copy of each node and
 * component; the second makes the copies from the top down, so that a handle can refer to a copy
 * that comes later.
 */
#include "engine/scene/Cloning.h"

#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

void ReserveCopies(CloneMap& map, const SceneNode& node) {
    map.Reserve(node);
    for (const Component* component : node.Components()) map.Reserve(*component);
    for (const SceneNode* child : node.Children()) ReserveCopies(map, *child);
}

}  // namespace

// Parent, children and components are left out, for CopySubtree to fill in.
SceneNode::SceneNode(const SceneNode& source)
    : Object(source),
      mLocalPosition(source.mLocalPosition),
      mLocalRotation(source.mLocalRotation),
      mLocalScale(source.mLocalScale),
      mActiveSelf(source.mActiveSelf),
      mInterfaceRoot(source.mInterfaceRoot),
      mLayer(source.mLayer),
      mName(source.mName),
      mTag(source.mTag) {}

SceneNode* SceneNode::Clone(SceneNode* parent) const {
    // Declared before the map and so destroyed after it: no copy wakes while the map still exists
    // or before the parent is set.
    const BuildScope whole;
    CloneMap map;
    ReserveCopies(map, *this);
    // The copy joins its parent last, as that may lie inside the subtree.
    SceneNode* copy = CopySubtree(nullptr);
    copy->SetParent(parent, false);
    return copy;
}

SceneNode* SceneNode::CopySubtree(SceneNode* parent) const {
    auto* copy = new SceneNode(*this);
    copy->Link(parent);
    LifeCycle::NodeCreated(*copy);
    for (const Component* component : mComponents)
        copy->Attach(component->mCopy(*component), component->mCopy);
    for (const SceneNode* child : mChildren) child->CopySubtree(copy);
    return copy;
}

}  // namespace fw
