/*
 * Slides the chaser's model in local space towards a target depth, one step a frame, and sets the
 * camera's distance along with it. A request in currentEnemyState is taken up once by Update,
 * which picks the new target and clears the request, while the movement itself runs on in every
 * frame.
 */
#include "games/runner/actors/PlayerEnemyController.h"

#include "engine/animation/ClipStateMachine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr float kChasing = -5;
constexpr float kCaughtUp = -2;
constexpr float kFarAway = -70;
constexpr float kChaseSeconds = 5;

}  // namespace

void PlayerEnemyController::Update() {
    if (currentEnemyState == PlayerEnemyStates::chasing) {
        HeadFor(kChasing, kFarCamera);
        CallAfter("moveBackToCamera", kChaseSeconds, [this] { moveBackToCamera(); });
        currentEnemyState = PlayerEnemyStates::none;
    } else if (currentEnemyState == PlayerEnemyStates::attack) {
        Log::Info("play attack animation here");
        HeadFor(kCaughtUp, kFarCamera);
        enemyAnims->SetTrigger("attack");
        currentEnemyState = PlayerEnemyStates::none;
    }
    enemy->SetLocalPosition(MoveTowards(enemy->LocalPosition(), enemyTargetposition, enemySpeed));
}

void PlayerEnemyController::HeadFor(float z, float cameraZ) {
    enemyTargetposition = kForward * z;
    CamZPosition = cameraZ;
}

void PlayerEnemyController::ResetToChase() {
    currentEnemyState = PlayerEnemyStates::none;
    enemyAnims->SetTrigger("Run");
    moveBackToCamera();
}

void PlayerEnemyController::QuickHideEnemy() {
    HeadFor(kFarAway, kNearCamera);
    // Placed at once: at the default 0.1 a frame, the 60 units from -10 to -70 would take 600
    // frames.
    enemy->SetLocalPosition(enemyTargetposition);
}

}  // namespace fw
