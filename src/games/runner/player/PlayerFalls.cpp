/*
 * Decides when the pony falls and how it gets up again. Blocked lane changes have one counter,
 * smashed barrels and pots another, and timers clear both; an obstacle hit head-on fells the pony
 * at once. Each way leads to Fall, which sets PlayerDead and lets GameController stop the spawners
 * and show the continue screen. RespwanPlayer clears the track, takes the coins and sets the pony
 * running after a delay.
 */
#include "core/GameLayers.h"
#include "core/utils/DelayAction.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "games/runner/DataType.h"
#include "games/runner/actors/PlayerEnemyController.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/player/PlayerObstacleCheck.h"
#include "games/runner/track/GameController.h"
#include "games/runner/view/SoundController.h"
#include "tables/PlayerTemplate.h"
#include "toolkit/popups/EvalutePopup.h"

namespace fw {
namespace {

using Chaser = PlayerEnemyController::PlayerEnemyStates;

/// How long a blocked move, a barrel or a pot is held against the pony.
constexpr float kForgiveSeconds = 5;
constexpr int kBlockedMovesToFall = 2;
constexpr float kRespawnSeconds = 1;
constexpr float kFallFade = 0.6f;

/// Where a pony comes to rest that hit something at that height.
float RestingHeight(float y) {
    // A height of 2.5 gives 1.28, 4.5 stays 4.5, and 7 comes down to 4.4.
    return y < 3 ? PlayerController::kRestHeight : y < 6 ? y : 4.4f;
}

void TellChaser(Chaser state) {
    PlayerEnemyController::Static->currentEnemyState = state;
}

}  // namespace

void PlayerController::ChangeLane(int step) {
    if (HasFallen()) return;
    CallAfter("ResetPlayerHurtCount", kForgiveSeconds, [this] { ResetPlayerHurtCount(); });
    const auto* ObstacleCheck = Node()->Get<PlayerObstacleCheck>();
    if (step < 0 ? ObstacleCheck->CheckLeftSide() : ObstacleCheck->CheckRightSide()) {
        if (Plays(mPlayerTemp->Run)) Play(mPlayerTemp->Failure, WrapMode::Once);
        Log::Info("Debug PlayerHurtCount : {}", playeHurtCount);
        // The first blocked move only makes the pony stumble; a second one before the reset fells
        // it.
        if (++playeHurtCount < kBlockedMovesToFall) return;
        Fall();
        // Fall leads to ONGameEnd, which plays an idle clip, so Failure has to be started after it
        // to be seen.
        return Play(mPlayerTemp->Failure, WrapMode::Once);
    }
    const int lane = static_cast<int>(currentLane) + step;
    // From lane 0 a step of -1 gives -1: the pony keeps its lane, and neither mission nor sound
    // follows.
    if (lane < 0 || lane >= std::ssize(LanesPositions)) return;
    currentLane = static_cast<PlayerLane>(lane);
    DataType::Lower(step < 0 ? DataType::MissionswipeLeftCount : DataType::MissionswipeRightCount);
    SoundController::playSoundFromName("swipe");
}

void PlayerController::Smash(SceneNode& thing, TriggerType type) {
    const bool isBarrel = type == TriggerType::Barrel;
    const Vector3 ahead = Node()->Position() + 2.0f * kForward;
    isBarrel ? GameController::Static->GenerateBrokenBarrel(ahead)
             : GameController::Static->GenerateBrokenPots(ahead);
    TellChaser(Chaser::chasing);
    SoundController::playSoundFromName("Pot");
    Log::Info("{} Count  {}", isBarrel ? "Barrel" : "Pot", barrelPotTouche_Count);
    DataType::Lower(isBarrel ? DataType::MissionDestroyBarrelCount : DataType::MissionDestroyPotsCount);
    thing.Destroy();

    // Barrels and pots share the count, so with hitCount at 8, five barrels and three pots are
    // enough. Testing for equality makes the fall happen on the eighth hit and not again on the
    // ninth.
    if (++barrelPotTouche_Count == hitCount && !HasFallen()) {
        TellChaser(Chaser::attack);
        if (isBarrel) Play("0057_Pose_Sit", WrapMode::Loop);
        Fall();
    }
    CallAfter("ResetBarrelPotCount", kForgiveSeconds, [this] { ResetBarrelPotCount(); });
}

void PlayerController::ResetBarrelPotCount() {
    TellChaser(Chaser::Idle);
    barrelPotTouche_Count = 0;
}

// After a fall the state test turns further contacts away, so one crash does not end the game
// twice.
void PlayerController::RunIntoObstacle() {
    // A leap from a pad carries the pony through.
    if (!(IsOnFoot() || CurrentState == PlayerStates::fly) || Plays(mPlayerTemp->FlyUp)) return;
    const Vector3 position = Node()->Position();
    Node()->SetPosition({position.x, RestingHeight(position.y), position.z});
    Fall();
    Play(mPlayerTemp->Failure, WrapMode::Once, kFallFade);
    TellChaser(Chaser::attack);
}

void PlayerController::Fall() {
    CurrentState = PlayerStates::PlayerDead;
    GameController::Static->ONGameEnd();
}

void PlayerController::RespwanPlayer() {
    for (SceneNode* obstacles : SceneNode::FindAllWithTag(kDestroyTag)) obstacles->Destroy();
    // Only the gems were checked against the price; of the coins it takes what there is.
    const int price = static_cast<int>(std::lround(IngameUiControl::Static->continueCoins));
    // With 300 coins and a price of 500 all 300 go; with 800 coins it takes 500. The price must
    // not be negative, because std::clamp needs its upper bound to be at least the lower one, here
    // 0.
    DataType::Add(DataType::TotalCoins, -std::clamp(Preferences::GetInt(DataType::TotalCoins), 0, price));
    ToolUtils::AddDelayAction(this, kRespawnSeconds, [this] { latePlayerAliveOnRespwan(); });
}

void PlayerController::latePlayerAliveOnRespwan() {
    // Undoes what the fall switched off: the music and the spawners come back, and PlayerAlive
    // makes PhysicsUpdate call Run again. The speed climbs anew from its starting value.
    speed = kStartSpeed;
    SoundController::Static->bgSound->SetEnabled(true);
    PlayerEnemyController::Static->ResetToChase();
    Play(mPlayerTemp->Run, WrapMode::Loop);
    CurrentState = PlayerStates::PlayerAlive;
    GameController::Static->ON_GAME_Start();
    IngameUiControl::isGameEnd = false;
    IngameUiControl::Static->RefreshWorldBend();
}

void PlayerController::GameEnd() {
    constexpr int kGems = 10;
    IngameUiControl::Static->HUD->SetActive(false);
    EvalutePopup::Popup(EvalutePopup::Ranking::Ranking_2, kGems, [] {});
}

}  // namespace fw
