#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Removes its node `Delay` seconds after its start (and 0.01 s more, in which `Delay` may still change).
class AutoDestroy : public Component {
public:
    float Delay = 2;

private:
    void Start() override;
    void DoDestroySelf();
};

/// Deactivates its node `Delay` seconds after each time that it is enabled.
class ZuAutoInactive : public Component {
public:
    /// Starts the wait anew.
    void SetDelay(float delay);

    float Delay = 2;

private:
    void OnEnable() override;
    void DoInactiveSelf();
};

/// Removes its node 6 s after its renderer, once seen, has left the screen.
class Destroyer : public Component {
public:
    void HandleVisibility(bool visible) override;

private:
    void Start() override;

    bool isObjDestoy = false;
};

/// Raises OnTrigger with its node, once, `delay` seconds after its start.
class DelayTrigger : public Component {
public:
    using EventTrigger = void(SceneNode*);

    Event<EventTrigger> OnTrigger;
    float delay = 1;

private:
    void Start() override;
    void OnStartTrigger() { OnTrigger.Raise(Node()); }
};

}  // namespace fw
