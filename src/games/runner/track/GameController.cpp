/*
 * Lays the track ahead of the pony and paces what appears on it. Update adds world pieces as the
 * pony advances, while obstacles, power-ups and coins come from named timers that ON_GAME_Start
 * begins and StopSpawners ends. Power-ups and coin rows are placed from
 * PlayerController::thisPosition, and running counters push each one further ahead. A fall stops
 * the timers through ONGameEnd; a respawn starts them again, and the counters carry on from where
 * they were.
 */
#include "games/runner/track/GameController.h"

#include "core/progress/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/track/ObstacleGenerator.h"
#include "games/runner/track/TrackPieces.h"
#include "games/runner/view/SoundController.h"
#include "games/runner/view/curverSetter.h"

namespace fw {
namespace {

constexpr int kDistancePerWorld = 1000;
constexpr float kStartingWorldSeconds = 10;

/// Each power-up and each row of coins lies this much further ahead than the one before.
constexpr float kPowerUpStep = 100;
constexpr float kCoinRowStep = 80;

constexpr float kPowerUpBuildDistance = 1000;
constexpr float kCoinRowSeconds = 5;
constexpr int kFlightRows = 11;
constexpr int kMostExtraFlightRows = 20;
constexpr float kBrokenPieceSeconds = 1;
const Vector3 kThrowOffset{0, 0.07f, 2};

// The upper bound is not drawn: from four entries this picks index 0 to 3, and AnyButLastOf picks
// 0 to 2. The list must not be empty.
const NodeTemplate& AnyOf(const GameController::Templates& list) {
    return *list[Random::Range(0, static_cast<int>(list.size()))];
}
const NodeTemplate& AnyButLastOf(const GameController::Templates& list) {
    return *list[Random::Range(0, static_cast<int>(list.size()) - 1)];
}

Vector3 AheadOfPlayer(float height, float step, int steps) {
    // With the pony at z 500, a step of 80 taken 3 times gives z 740.
    return {0, height, PlayerController::thisPosition.z + step * static_cast<float>(steps)};
}

}  // namespace

SceneNode* Spawn(const NodeTemplate& recipe, const Vector3& position) {
    const BuildScope inPlace;
    SceneNode* instance = recipe.Instantiate();
    instance->SetPosition(position);
    return instance;
}

void GameController::OnEnable() {
    Static = this;
    Physics::SetLayersCollide(kDefaultLayer, kIgnoreRaycastLayer, false);
    // The handler holds this object, so OnDisable has to remove it.
    PlayerController::DestroyUpCoins.Add(this, [this] { onDestoryUPCoinsCall(); });
    CallEvery("ChangeWorld", 25, 15, [this] { ChangeWorld(); });
    CallAfter("DestroyStartingWorld", kStartingWorldSeconds, [this] { DestroyStartingWorld(); });
}

void GameController::OnDisable() {
    CancelAllCalls();
    PlayerController::DestroyUpCoins.Remove(this);
}

void GameController::Start() {
    lastPlayerPosition = PlayerPosition->Position().z;
}

void GameController::Update() {
    BuildNearPowerUps();
    if (PlayerPosition->Position().z - lastPlayerPosition <= kSegmentInterval) return;
    CreateNewWay();
    // Counted on rather than read anew, or each frame's overshoot would eat into the track that lies ahead.
    lastPlayerPosition += kSegmentInterval;
}

void GameController::DestroyStartingWorld() const {
    if (StartingWorldGroup) StartingWorldGroup->Destroy();
}

void GameController::CreateNewWay() {
    const int index = static_cast<int>(currentWorld);
    Log::Info("world{}", index + 1);
    if (World.front().empty() || World[index].empty()) return;
    // Placed by count and not by the pony's position, so pieces lie at exact multiples of
    // NewWayDistance. The early return above leaves the count alone, so no place is skipped.
    SceneNode* CreatedObj =
        Spawn(AnyButLastOf(World[index]), kForward * (NewWayDistance * static_cast<float>(newWay_Index++)));
    CreatedObj->Get<groundDestroyer>()->canBeDestroyed = true;
}

void GameController::ChangeWorld() {
    // A distance of 2500 gives index 2, and the remainder below starts over after the last world.
    // Only pieces laid from then on change.
    const int worldIndex = static_cast<int>(GameManager::Instance().mTotalDistance) / kDistancePerWorld;
    currentWorld = static_cast<Worlds>(worldIndex % kWorldCount);
    Log::Info("当前场景Index：{}", worldIndex);
}

void GameController::ON_GAME_Start() {
    // Old timers go first, so that a respawn does not leave two of each.
    StopSpawners();
    CallEvery("GenerateObstacles", 2, 1, [this] { GenerateObstacles(); });
    CallEvery("GeneratePowerUps", 10, powerUpTime, [this] { GeneratePowerUps(); });
    CallEvery("GenerateCoins", 2, 10, [this] { GenerateCoins(); });
    stopObsticalIns = false;
}

void GameController::StopSpawners() {
    // These names have to match those in ON_GAME_Start, or a spawner would run on after a fall.
    for (const char* spawner : {"GenerateObstacles", "GeneratePowerUps", "GenerateCoins"})
        CancelCalls(spawner);
}

void GameController::ONGameEnd() {
    SoundController::Static->bgSound->SetEnabled(false);
    SoundController::playSoundFromName("GameOver");
    StopSpawners();
    IngameUiControl::Static->ContinueScreen();
    PlayerController::Instance()->Play("0004_Idle", WrapMode::Once);
}

void GameController::ON_GAME_END() {
    CancelCalls("DestroyStartingWorld");
    stopObsticalIns = true;
    Node()->Get<curverSetter>()->SetEnabled(false);
    ShowADD.Raise();
}

void GameController::GenerateObstacles() const {
    // The timer ticks on during flight. SetFlight raises this flag, and Run lowers it on landing.
    if (!stopObsticalIns) ObstacleGenerator::Static->CreateNewObstacle();
}

void GameController::GeneratePowerUps() {
    // Only planned here and built when near: number 12, planned with the pony at z 3000, lies at
    // 4200. That is 1200 ahead, so it is built once the pony has passed 3200.
    mFarPowerUps.push_back({&AnyOf(powerUps), AheadOfPlayer(1, kPowerUpStep, newPowerUp), newPowerUp});
    ++newPowerUp;
    BuildNearPowerUps();
}

void GameController::BuildNearPowerUps() {
    // Positions rise along the queue while the pony moves forward, so testing the front entry is
    // enough.
    while (!mFarPowerUps.empty() &&
           mFarPowerUps.front().Position.z - PlayerController::thisPosition.z < kPowerUpBuildDistance) {
        const PlannedPowerUp& next = mFarPowerUps.front();
        Spawn(*next.Recipe, next.Position)->SetName("powerUp" + std::to_string(next.Number));
        // Removed last, because next refers to this entry.
        mFarPowerUps.pop_front();
    }
}

void GameController::GenerateCoins() {
    // The size is the divisor, so coins must not be empty. This index only numbers the names;
    // newCoins sets the distance.
    coin_Index %= static_cast<int>(coins.size());
    SceneNode* row = Spawn(AnyOf(coins), AheadOfPlayer(1.5f, kCoinRowStep, newCoins++));
    row->SetName("Coin " + std::to_string(coin_Index++));
    row->DestroyAfter(kCoinRowSeconds);
}

void GameController::GenerateCoins_FlyMode() {
    upCoins.clear();
    // A stored value of 3 gives 14 rows, the last one 1120 ahead; 25 is cut to 20 and gives 31
    // rows.
    const int rows = kFlightRows + std::min(Preferences::GetInt("FlyPower_Ingame"), kMostExtraFlightRows);
    for (int n = 1; n <= rows; ++n) {
        upCoins.emplace_back(Spawn(AnyButLastOf(coins_FlyMode),
                                   AheadOfPlayer(PlayerController::kFlightHeight, kCoinRowStep, n)));
        upCoins.back()->DestroyAfter(kCoinRowSeconds);
    }
}

void GameController::onDestoryUPCoinsCall() {
    for (SceneNode* row : upCoins) {
        // A row may already have gone when its own five seconds ran out.
        if (row) row->Destroy();
    }
}

void GameController::GenerateBrokenBarrel(const Vector3& position) const {
    Spawn(*brokenBarrel, position)->DestroyAfter(kBrokenPieceSeconds);
}

void GameController::GenerateBrokenPots(const Vector3& position) const {
    Spawn(*brokenPot, position)->DestroyAfter(kBrokenPieceSeconds);
}

void GameController::GenerateWeapon() {
    // Nothing is thrown while time is stopped or runs at another pace.
    if (Time::Scale() == 1)
        Spawn(*shuriken, PlayerController::thisPosition + kThrowOffset)
            ->SetName("shuriken" + std::to_string(countShuriken++));
}

}  // namespace fw
