/*
 * Spins a coin's model, widens its box while the magnet is on, and flies a collected coin towards
 * the runner before removing it. The player's events set the size of the box and clear the coins
 * at the end of the game. MoveToPlayer only starts the flight; PhysicsUpdate carries it out.
 */
#include "games/runner/actors/coinControl.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "games/runner/player/PlayerController.h"

namespace fw {
namespace {

constexpr float kExtraHeight = 3.3f;
constexpr float kMagneticSize = 7;
constexpr int kRippleDegrees = 4;
constexpr float kDegreesPerStep = 2;

constexpr float kFlySpeed = 80;
constexpr float kFlySeconds = 0.05f;
const Vector3 kFlyGoal{0, 0, 6};
constexpr float kCaughtDistance = 4;
constexpr float kCaughtSeconds = 0.1f;
constexpr float kUnseenSeconds = 1;

}  // namespace

void coinControl::Awake() {
    box = Node()->Get<BoxCollider>();
    // The normal size has to be read before the magnet can overwrite it, as resetSize goes back to
    // this value.
    originalScale = box->Size() + kUp * kExtraHeight;
    // A coin created while the magnet is on has missed the event, so it looks at the shared flag
    // instead.
    isONMagetPower ? onMagenetPower() : resetSize();
    PlayerController::switchOnMagnetPower.Add(this, [this] { onMagenetPower(); });
    PlayerController::switchOFFMagnetPower.Add(this, [this] { offMagenetPower(); });
    PlayerController::gameEnded.Add(this, [this] { onGameEnd(); });
}

void coinControl::Start() {
    Node()->Child(0)->TurnAboutSelf(kUp * static_cast<float>(turnCount));
    // Successive coins start at 0, 4, 8 degrees and so on; the 91st is back at 0.
    turnCount = (turnCount + kRippleDegrees) % 360;
    if (auto* renderer = Node()->Get<MeshRenderer>()) renderer->ReportVisibility();
}

void coinControl::onMagenetPower() const {
    if (box) box->SetSize(Vector3(kMagneticSize));
}

void coinControl::resetSize() const {
    if (box) box->SetSize(originalScale);
}

void coinControl::onGameEnd() const {
    Node()->Destroy();
}

void coinControl::PhysicsUpdate() {
    Node()->Child(0)->TurnAboutSelf(kUp * kDegreesPerStep);
    if (!moveToPlayer) return;
    Node()->SetPosition(
        MoveTowards(Node()->Position(), PlayerController::thisPosition + kFlyGoal, kFlySpeed * Time::kFrame));
    if (glm::distance(Node()->Position(), PlayerController::thisPosition) < kCaughtDistance) MoveCoinAway();
}

void coinControl::MoveToPlayer() {
    if (!box) return;
    moveToPlayer = true;
    // The box goes at once so that the coin counts only once: a further call stops at the check
    // above.
    box->DestroyNow();
    // One that the magnet caught from afar has been paid too, and must not stay on the track.
    CallAfter("MoveCoinAway", kFlySeconds, [this] { MoveCoinAway(); });
}

void coinControl::MoveCoinAway() {
    moveToPlayer = false;
    Node()->DestroyAfter(kCaughtSeconds);
}

void coinControl::HandleVisibility(bool visible) {
    if (!visible) Node()->DestroyAfter(kUnseenSeconds);
}

}  // namespace fw
