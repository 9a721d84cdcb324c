/*
 * Gives tests a component that records its life: every hook goes through Note, which adds to one
 * trace shared by all probes and then runs the action a test has stored under that hook's name.
 */
#pragma once

#include "engine/scene/SceneNode.h"

namespace fw {

/// Writes each of its hooks into a common trace as "node.Hook ", and runs `During` there.
class Probe : public Component {
public:
    static inline std::string Trace;
    // Empties the trace as it returns it, so each call gives only what was noted since the last.
    static std::string TakeTrace() { return std::exchange(Trace, ""); }

    static Probe* On(const std::string& name, SceneNode* parent = nullptr) {
        return SceneNode::Create(name, parent)->Add<Probe>();
    }

    void Note(const std::string& hook) {
        // The entry is written before the action runs, so whatever the action causes appears after
        // it.
        Trace += Node()->Name() + "." + hook + " ";
        if (During.contains(hook)) During[hook]();
    }

    // A message is noted under its own name and can therefore trigger an action just as a hook
    // does.
    void HandleMessage(const Message& message) override { Note(message.Name); }

    std::map<std::string, Action> During;
    Handle<SceneNode> Link;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void PhysicsUpdate() override { Note("Physics"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

}  // namespace fw
