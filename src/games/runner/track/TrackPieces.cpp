/*
 * Small behaviours for the pieces that lie on or come along the track. Movers shift their nodes in
 * every Update, ground pieces poll the runner's position on a timer, and pickups make one random
 * choice in Start. The jump pad and the lane marker react to trigger events, filtered by tag or
 * trigger type. Only the wait between finds is shared, by static fields.
 */
#include "games/runner/track/TrackPieces.h"

#include "core/GameLayers.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "games/runner/DataType.h"
#include "games/runner/player/InputController.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/view/SoundController.h"

namespace fw {
namespace {

constexpr float kLeftBehind = 40;
constexpr float kObstacleSpeed = 10;
constexpr float kCartSpeed = 20;
constexpr float kSecondsBetweenFinds = 60;
constexpr float kBusySeconds = 0.8f;

SceneNode* AnyOf(const std::vector<Handle<SceneNode>>& nodes) {
    return nodes.empty() ? nullptr : nodes[Random::Range(0, static_cast<int>(nodes.size()))].Get();
}

}  // namespace

// A node at z 100 goes at the first check after the runner passes 140. The flag is read at each
// check, so it may be set long after Start.
void groundDestroyer::Start() {
    CallEvery("Check", 2, 1.5f, [this] {
        if (canBeDestroyed && PlayerController::thisPosition.z > Node()->LocalPosition().z + kLeftBehind)
            Node()->Destroy();
    });
}

void ObstacleMoving::Update() {
    Node()->MoveAlongSelf(-kForward * kObstacleSpeed * Time::Delta());
}

// Asks the renderer for the calls that set isVisible. That flag is only ever or-ed, so a cart once
// seen keeps coming when out of view.
void ObstacleMoving_Cart::Start() {
    if (auto* renderer = Node()->Get<MeshRenderer>()) renderer->ReportVisibility();
}

void ObstacleMoving_Cart::Update() {
    if (isVisible) Node()->MoveAlongSelf(-kForward * kCartSpeed * Time::Delta());
}

void RandomPowerUpSelect::Start() {
    // Both values are static, so all instances share one wait: after a find at 30 s, the next is
    // possible past 90 s. The count lets the very first one through at once.
    if (ObjectCount > 0 && Time::SinceSceneLoad() - lasTime <= kSecondsBetweenFinds) return;
    SceneNode* find = AnyOf(powerUps);
    if (!find) return;
    // Detached, it no longer moves or goes with the broken piece it was hidden in.
    find->SetParent(nullptr);
    find->SetActive(true);
    DataType::Add("brokenCount", 1);
    lasTime = Time::SinceSceneLoad();
    ++ObjectCount;
}

void CoinRandomActivation::Start() {
    const SceneNode* chosen = AnyOf(coins);
    for (SceneNode* coin : coins) coin->SetActive(coin == chosen);
}

void DoubleJumpMover::HandleTriggerEnter(Collider& other) {
    if (!TagContains(*other.Node(), kPlayerTag) && !TagContains(*other.Node(), "coinTrigger")) return;
    if (DoubleJumpTriggerAnim) DoubleJumpTriggerAnim->SetTrigger("DoubleJumpTrigger");
    PlayerController::doubleJump = InputController::Static->isJump = true;
    SoundController::playSoundFromName("jumpTrigger");
    // One use only: a second collider with either tag, or the same one coming back, must not set
    // off another jump.
    Node()->Get<Collider>()->SetEnabled(false);
}

void laneBusy::OnEnable() {
    if (auto* renderer = Node()->Get<MeshRenderer>()) renderer->SetEnabled(false);
}

void laneBusy::HandleTriggerEnter(Collider& other) {
    if (!Is(*other.Node(), TriggerType::Obstacle)) return;
    IsBusy = true;
    Paint({1, 0, 0, 1});
    lastTime = Time::Now();
    CallAfter("Free", kBusySeconds, [this] {
        Paint(kWhite);
        IsBusy = false;
    });
}

void laneBusy::HandleTriggerExit(Collider& other) {
    // Leaving affects the colour alone; IsBusy is ended by the timer, even if the obstacle is
    // still inside.
    if (Is(*other.Node(), TriggerType::Obstacle) && Time::Now() - lastTime > 1) Paint(kWhite);
}

void laneBusy::Paint(const Color& color) const {
    if (auto* renderer = Node()->Get<MeshRenderer>(); renderer && renderer->OwnMaterial())
        renderer->OwnMaterial()->SetMainColor(color);
}

}  // namespace fw
