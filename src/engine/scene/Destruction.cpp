/*
 * Ends components and nodes in two stages. Destroying one runs its last hooks, takes it out of the
 * tree and expires it, but its memory moves to a dead list, as one of its own methods may still be
 * running. RunDestruction works through the requests that DestroyLater has queued and then frees
 * the dead lists, so it must not be called from a hook of an object that is being destroyed.
 */
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

struct DoomedNode {
    Handle<SceneNode> Node;
    double Due = 0;
};

std::vector<Handle<Component>> gDoomedComponents;
std::vector<DoomedNode> gDoomedNodes;
/// Destroyed, but calls that are under way may still touch them.
std::vector<std::unique_ptr<Component>> gDeadComponents;
std::vector<std::unique_ptr<SceneNode>> gDeadNodes;

// Takes the due nodes off the queue, along with entries whose node is already gone. A node queued
// twice can come out twice; Destroy skips the repeat.
std::vector<SceneNode*> TakeDueNodes() {
    std::vector<SceneNode*> due;
    std::erase_if(gDoomedNodes, [&](const DoomedNode& doomed) {
        if (doomed.Node && !Time::HasReached(doomed.Due)) return false;
        if (doomed.Node) due.push_back(doomed.Node);
        return true;
    });
    return due;
}

}  // namespace

void Component::Destroy() {
    LifeCycle::DestroyLater(*this);
}
void Component::DestroyNow() {
    LifeCycle::Destroy(*this);
}
void SceneNode::Destroy() {
    LifeCycle::DestroyLater(*this, 0);
}
void SceneNode::DestroyAfter(float gameSeconds) {
    LifeCycle::DestroyLater(*this, gameSeconds);
}
void SceneNode::DestroyNow() {
    LifeCycle::Destroy({this});
}

void LifeCycle::DestroyLater(Component& component) {
    gDoomedComponents.emplace_back(&component);
}

void LifeCycle::DestroyLater(SceneNode& node, float gameSeconds) {
    // A delay of 2 seconds asked for at game time 10 falls due at 12.
    gDoomedNodes.push_back({&node, Time::Now() + gameSeconds});
}

// The dying mark is set first: it makes Sync switch the component off, which calls OnDisable if it
// was running, and it turns a repeated call into nothing. A component that never woke gets neither
// hook.
void LifeCycle::Finish(Component& component) {
    if (std::exchange(component.mDying, true) || !component.mAwake) return;
    Sync(component);
    Guarded([&] { component.OnDestroy(); });
}

void LifeCycle::Destroy(Component& component) {
    if (component.mDying) return;
    Finish(component);
    if (!component.IsAlive()) return;  // Its hooks destroyed the whole node.
    std::erase(component.mNode->mComponents, &component);
    component.Expire();
    gDeadComponents.emplace_back(&component);
}

// Runs all the last hooks while the nodes are still in the tree, and only then unlinks and buries
// them.
void LifeCycle::Destroy(const std::vector<SceneNode*>& subtrees) {
    std::vector<SceneNode*> tops;
    for (SceneNode* node : subtrees) {
        // The mark also drops duplicates and nodes whose destruction is already under way.
        if (!std::exchange(node->mDying, true)) tops.push_back(node);
    }
    // A hook may add components below a dying node; they must hear of their end too.
    for (bool foundLiving = true; foundLiving;) {
        foundLiving = false;
        for (const SceneNode* top : tops) {
            for (Component* component : top->GetAllInChildren<Component>(true)) {
                foundLiving |= !component->mDying;
                Finish(*component);
            }
        }
    }
    for (SceneNode* top : tops) {
        // A hook may have destroyed a node further up, which buried this one with it.
        if (!top->IsAlive()) continue;
        top->Unlink();
        Bury(*top);
    }
}

// Hands the whole subtree to the dead lists. Nodes below the top get their dying mark only here.
void LifeCycle::Bury(SceneNode& node) {
    for (Component* component : node.mComponents) {
        component->Expire();
        gDeadComponents.emplace_back(component);
    }
    for (SceneNode* child : node.mChildren) Bury(*child);
    node.mDying = true;
    node.mActive = false;
    node.Expire();
    gDeadNodes.emplace_back(&node);
}

void LifeCycle::RunDestruction() {
    for (bool more = true; more;) {
        // Emptied before the loop, so that a hook which queues another component does not change
        // the list being walked; the next round picks it up.
        const auto components = std::exchange(gDoomedComponents, {});
        for (Component* component : components) {
            if (component) Destroy(*component);
        }
        const auto nodes = TakeDueNodes();
        Destroy(nodes);
        more = !components.empty() || !nodes.empty();
    }
    // Components go first, as their destructors may still look at their nodes.
    while (!gDeadComponents.empty()) std::exchange(gDeadComponents, {}).clear();
    gDeadNodes.clear();
}

void LifeCycle::DestroyScene(bool evenKeptNodes) {
    // Again and again, so that nothing made by a dying component slips into the next scene.
    while (true) {
        std::vector<SceneNode*> roots = SceneNode::Roots();
        std::erase_if(roots, [&](const SceneNode* root) { return root->mKept && !evenKeptNodes; });
        if (roots.empty()) break;
        Destroy(roots);
    }
    RunDestruction();
}

}  // namespace fw
