#pragma once

#include "engine/scene/Component.h"

namespace fw {

class ClipStateMachine;

/// The chaser, who hops into view after a barrel or a pot and catches up with a fallen pony. Its node keeps
/// with the runner. It also tells the camera how far back to stay.
class PlayerEnemyController : public Component {
public:
    enum class PlayerEnemyStates { Idle, chasing, attack, movingBack, none };

    static constexpr float kNearCamera = -8;
    static constexpr float kFarCamera = -10;
    static constexpr float kOutOfSight = -10;

    static inline Handle<PlayerEnemyController> Static;

    /// The model, which is moved in local space.
    Handle<SceneNode> enemy;
    /// With the triggers "Run" and "attack".
    Handle<ClipStateMachine> enemyAnims;
    /// Units a frame.
    float enemySpeed = 0.1f;
    float CamZPosition = kNearCamera;
    /// `chasing` and `attack` are requests, taken up in the next frame.
    PlayerEnemyStates currentEnemyState = PlayerEnemyStates::none;

    void ResetToChase();
    void QuickHideEnemy();

private:
    void Awake() override { Static = this; }
    void Update() override;
    void HeadFor(float z, float cameraZ);
    void moveBackToCamera() { HeadFor(kOutOfSight, kNearCamera); }

    Vector3 enemyTargetposition{0, 0, kOutOfSight};
};

}  // namespace fw
