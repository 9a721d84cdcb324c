#pragma once

#include "engine/scene/Component.h"

namespace fw {

class BoxCollider;

/// A coin. Its node has a box collider, and its first child is the model that spins.
class coinControl : public Component {
public:
    static inline bool isONMagetPower = false;

    /// It has been collected.
    void MoveToPlayer();
    void HandleVisibility(bool visible) override;

private:
    void Awake() override;
    void Start() override;
    void PhysicsUpdate() override;
    void onMagenetPower() const;
    void offMagenetPower() const { resetSize(); }
    void resetSize() const;
    void onGameEnd() const;
    void MoveCoinAway();

    /// Degrees by which the next coin starts turned, so that a row ripples.
    static inline int turnCount = 0;

    Handle<BoxCollider> box;
    Vector3 originalScale;
    bool moveToPlayer = false;
};

}  // namespace fw
