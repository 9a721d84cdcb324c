#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fw {

class ClipStateMachine;

/// Removes its node once the runner has left it well behind.
class groundDestroyer : public Component {
public:
    bool canBeDestroyed = false;

private:
    void Start() override;
};

/// Comes towards the runner at 10 units a second.
class ObstacleMoving : public Component {
    void Update() override;
};

/// The same at 20, from when the renderer on its node first comes into view.
class ObstacleMoving_Cart : public Component {
public:
    void HandleVisibility(bool visible) override { isVisible |= visible; }

private:
    void Start() override;
    void Update() override;

    bool isVisible = false;
};

/// On a broken barrel or pot: lets one of its hidden power-ups out, once a minute at most.
class RandomPowerUpSelect : public Component {
public:
    std::vector<Handle<SceneNode>> powerUps;

private:
    void Start() override;

    static inline double lasTime = 0;
    static inline int ObjectCount = 0;
};

/// Shows one of its nodes, by chance.
class CoinRandomActivation : public Component {
public:
    std::vector<Handle<SceneNode>> coins;

private:
    void Start() override;
};

/// A jump pad that is a trigger.
class DoubleJumpMover : public Component {
public:
    Handle<ClipStateMachine> DoubleJumpTriggerAnim;

    void HandleTriggerEnter(Collider& other) override;
};

/// An unseen marker that is busy for a moment after an obstacle has entered it.
class laneBusy : public Component {
public:
    bool IsBusy = false;

    void HandleTriggerEnter(Collider& other) override;
    void HandleTriggerExit(Collider& other) override;

private:
    void OnEnable() override;
    void Paint(const Color& color) const;

    double lastTime = 0;
};

}  // namespace fw
