#pragma once

#include <cstdint>
#include <vector>

namespace fw {

class Component;
class SceneNode;

/// Wakes, starts, updates and destroys components. For the scene graph and the frame loop only.
class LifeCycle {
public:
    enum Hook : std::uint8_t { kPhysicsUpdate, kUpdate, kLateUpdate, kHookCount };

    static void NodeCreated(SceneNode& node);
    /// Wakes, enables or disables, as the switches of the component and its node now ask.
    static void Sync(Component& component);
    static void SyncSubtree(SceneNode& node);

    static void RunStarts();
    static void Run(Hook hook);

    static void DestroyLater(Component& component);
    static void DestroyLater(SceneNode& node, float gameSeconds);
    static void Destroy(Component& component);
    /// Every component of these subtrees hears of its end before any of the nodes is gone.
    static void Destroy(const std::vector<SceneNode*>& subtrees);
    /// Carries out what waits for the end of the frame, and frees the memory of all that was destroyed.
    static void RunDestruction();
    static void DestroyScene(bool evenKeptNodes);

private:
    static void Enlist(Component& component);
    static void Finish(Component& component);
    static void Bury(SceneNode& node);
};

}  // namespace fw
