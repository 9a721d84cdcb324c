#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vectors.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace fw {

class Collider;
class SceneNode;
struct Contact;

/// A call by name, from a clip event, a button bound in a recipe or the host system. It carries at most
/// one of the three arguments.
struct Message {
    std::string Name;
    std::string Text = {};
    float Number = 0;
    Handle<SceneNode> Node = {};
};

/// A piece of behaviour on a scene node, which owns it. Made by SceneNode::Add.
///
/// Cloning a node copy-constructs its components (one that cannot be copied starts afresh) and then
/// wakes the copies; see Handle, Event and NotCloned for what carries over.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);

    SceneNode* Node() const { return mNode; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable: awake, enabled and on an active node.
    bool IsRunning() const { return mRunning; }

    /// Removes the component at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Timed calls count game time, go on while the component is disabled or inactive, and end with it.
    /// The name is only the key for cancelling; several calls may share it.
    void CallAfter(std::string_view name, float delay, Action body);
    void CallEvery(std::string_view name, float firstDelay, float interval, Action body);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs the routine up to its first wait at once. It ends when the node is deactivated or the
    /// component destroyed. The name is the key for stopping.
    void StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    // Notices, sent through SceneNode::Notify. They reach disabled components too.

    virtual void HandleMessage(const Message& /*message*/) {}

    virtual void HandlePress(bool /*down*/) {}
    virtual void HandleDragStart() {}
    /// `delta` is in screen pixels.
    virtual void HandleDrag(Vector2 /*delta*/) {}
    virtual void HandleDragEnd() {}
    /// The finger has moved onto or off this node while it drags `dragged`.
    virtual void HandleDragOver(SceneNode* /*dragged*/) {}
    virtual void HandleDragOut(SceneNode* /*dragged*/) {}
    virtual void HandleDrop(SceneNode* /*dragged*/) {}
    virtual void HandleClick() {}
    virtual void HandleDoubleClick() {}
    /// The node has become, or is no longer, the one last pressed.
    virtual void HandleSelect(bool /*selected*/) {}

    virtual void HandleTriggerEnter(Collider& /*other*/) {}
    virtual void HandleTriggerStay(Collider& /*other*/) {}
    virtual void HandleTriggerExit(Collider& /*other*/) {}
    virtual void HandleCollisionEnter(const Contact& /*contact*/) {}
    virtual void HandleCollisionExit(const Contact& /*contact*/) {}
    /// This node's character controller has run into something.
    virtual void HandleControllerHit(const Contact& /*contact*/) {}
    virtual void HandleParticleCollision(SceneNode* /*other*/) {}

    /// The node's renderer has come into the view of a camera, or left that of the last one.
    virtual void HandleVisibility(bool /*visible*/) {}
    virtual void HandleApplicationPause(bool /*paused*/) {}
    virtual void HandleApplicationQuit() {}

protected:
    /// Once, as soon as the node is active, even while the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Handles to it and to its node still hold.
    virtual void OnDestroy() {}

private:
    friend class LifeCycle;
    friend class SceneNode;

    // Override these freely. The defaults are private because running one takes the component off that
    // hook's list, so that only real work costs time.

    /// Before each physics step; not while game time stands still.
    virtual void PhysicsUpdate();
    virtual void Update();
    virtual void LateUpdate();

    SceneNode* mNode = nullptr;
    Component* (*mCopy)(const Component&) = nullptr;
    std::uint8_t mUnusedHooks = 0;
    std::uint8_t mListedHooks = 0;
    bool mEnabled = true;
    bool mAwake = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mDying = false;
    bool mHasRoutines = false;
};

}  // namespace fw
