/*
 * Wakes components, switches them on and off and calls their regular hooks. Sync brings one
 * component in line with its enabled flag and its node; once switched on, it waits for RunStarts,
 * which starts it and enlists it for Run. While a build scope is open, waking is put off and the
 * nodes are noted, so that Awake finds the subtree complete. The lists hold handles, so components
 * destroyed meanwhile read as null.
 */
#include "engine/scene/LifeCycle.h"

#include <array>
#include <unordered_set>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

int gBuildDepth = 0;
/// The nodes touched inside the open build scope, whose components wait to wake.
std::vector<Handle<SceneNode>> gUnderConstruction;
std::vector<Handle<Component>> gWaitingToStart;
std::array<std::vector<Handle<Component>>, LifeCycle::kHookCount> gHookLists;

constexpr std::uint8_t BitOf(int hook) {
    return static_cast<std::uint8_t>(1 << hook);
}

/// Passes over switched-off branches, in which nothing can have changed.
void GatherSwitchedOn(const SceneNode& node, std::vector<Component*>& found) {
    // The first node counts even if it is switched off, so that its components can be told to
    // stop.
    found.insert(found.end(), node.Components().begin(), node.Components().end());
    for (const SceneNode* child : node.Children()) {
        if (child->IsActiveSelf()) GatherSwitchedOn(*child, found);
    }
}

/// The sibling indexes from the root down; comparing two of these gives tree order.
std::vector<std::ptrdiff_t> TreePosition(const SceneNode* node) {
    std::vector<std::ptrdiff_t> position;
    for (; node; node = node->Parent()) {
        const auto& siblings = node->Parent() ? node->Parent()->Children() : SceneNode::Roots();
        // The walk goes upwards, so each index goes in front. The third child of the first root
        // gets {0, 2}, which sorts after its parent's {0}.
        position.insert(position.begin(), std::ranges::find(siblings, node) - siblings.begin());
    }
    return position;
}

/// Of the given nodes, those whose parent is not among them, in tree order.
std::vector<SceneNode*> TopsOf(const std::vector<Handle<SceneNode>>& nodes) {
    std::unordered_set<SceneNode*> all(nodes.begin(), nodes.end());
    // Destroyed nodes read as null. With null gone from the set, a root, whose parent is null,
    // counts as a top.
    all.erase(nullptr);
    std::map<std::vector<std::ptrdiff_t>, SceneNode*> byPosition;
    for (SceneNode* node : all) {
        if (!all.contains(node->Parent())) byPosition[TreePosition(node)] = node;
    }
    std::vector<SceneNode*> tops;
    for (const auto& [position, node] : byPosition) tops.push_back(node);
    return tops;
}

}  // namespace

BuildScope::BuildScope() {
    ++gBuildDepth;
}

BuildScope::~BuildScope() {
    // Only the outermost scope wakes anything.
    if (--gBuildDepth > 0) return;
    // The list is emptied first, as the hooks may open build scopes of their own and fill it
    // again.
    for (SceneNode* top : TopsOf(std::exchange(gUnderConstruction, {}))) LifeCycle::SyncSubtree(*top);
}

void LifeCycle::NodeCreated(SceneNode& node) {
    if (gBuildDepth > 0) gUnderConstruction.emplace_back(&node);
}

// Safe to repeat: when nothing has changed, no hook is called. Both flags are set before their
// hooks run, so a hook that leads back here sees the new state.
void LifeCycle::Sync(Component& component) {
    SceneNode& node = *component.mNode;
    if (!component.mAwake) {
        if (!node.IsActive() || component.mDying) return;
        if (gBuildDepth > 0) {
            gUnderConstruction.emplace_back(&node);
            return;
        }
        component.mAwake = true;
        Guarded([&] { component.Awake(); });
    }
    if (!node.IsActive() && component.mHasRoutines) component.StopAllRoutines();

    // Worked out after Awake, which may have disabled the component, switched off its node or
    // destroyed it.
    const bool shouldRun = component.mEnabled && node.IsActive() && !component.mDying;
    if (shouldRun == component.mRunning) return;
    component.mRunning = shouldRun;
    // One that has started goes straight back on the hook lists; any other must pass through
    // RunStarts first.
    if (shouldRun && component.mStarted) Enlist(component);
    if (shouldRun && !component.mStarted) gWaitingToStart.emplace_back(&component);
    Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::SyncSubtree(SceneNode& node) {
    std::vector<Component*> components;
    // Gathered before any hook runs, as hooks may change the tree. The pointers stay valid because
    // destroyed components are kept for a while, and the check below skips them.
    GatherSwitchedOn(node, components);
    for (Component* component : components) {
        if (component->IsAlive()) Sync(*component);
    }
}

void LifeCycle::RunStarts() {
    // By index: a start may make more components, which start in this pass too.
    for (std::size_t i = 0; i < gWaitingToStart.size(); ++i) {
        Component* component = gWaitingToStart[i];
        // One switched off and on again before its start is listed twice, and mStarted stops the
        // second. One that is off now is queued again by Sync when it is next switched on.
        if (!component || !component->mRunning || component->mStarted) continue;
        component->mStarted = true;
        Enlist(*component);
        Guarded([&] { component->Start(); });
    }
    gWaitingToStart.clear();
}

void LifeCycle::Enlist(Component& component) {
    for (int hook = 0; hook < kHookCount; ++hook) {
        // Leaves out hooks known to be empty, and those whose list already has the component, so
        // that none is called twice in a pass.
        if ((component.mUnusedHooks | component.mListedHooks) & BitOf(hook)) continue;
        component.mListedHooks |= BitOf(hook);
        gHookLists[hook].emplace_back(&component);
    }
}

// Calls the hook and closes the gaps in the same pass. If the second of three has stopped, the
// third moves into its slot, kept ends at 2, and the erase removes the one left over.
void LifeCycle::Run(Hook hook) {
    static constexpr std::array kMethods{&Component::PhysicsUpdate, &Component::Update,
                                         &Component::LateUpdate};
    auto& list = gHookLists[hook];
    const std::size_t count = list.size();  // What is enlisted meanwhile waits for the next frame.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (!component->mRunning || component->mUnusedHooks & BitOf(hook)) {
            // With the bit cleared, Enlist can add the component again when it next runs.
            component->mListedHooks &= static_cast<std::uint8_t>(~BitOf(hook));
            continue;
        }
        list[kept++] = list[i];
        Guarded([&] { (component->*kMethods[hook])(); });
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(count));
}

// Reached only when a class has no override. The bit makes the next Run drop the component from
// that list, and Enlist keeps it off.
void Component::PhysicsUpdate() {
    mUnusedHooks |= BitOf(LifeCycle::kPhysicsUpdate);
}
void Component::Update() {
    mUnusedHooks |= BitOf(LifeCycle::kUpdate);
}
void Component::LateUpdate() {
    mUnusedHooks |= BitOf(LifeCycle::kLateUpdate);
}

// Only the enabled flag is taken over: the copy has no node yet, has not woken and is on no list.
Component::Component(const Component& other) : Object(other), mEnabled(other.mEnabled) {}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    // Before waking, the flag alone is enough, as the Sync that wakes the component reads it.
    if (mAwake) LifeCycle::Sync(*this);
}

}  // namespace fw
