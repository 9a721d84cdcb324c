/*
 * Handles what the pony touches and switches its powers on and off. HandleTriggerEnter sorts a
 * node by its tag, announces a power and calls the matching Set method with true. When the time is
 * up, the reset method sets the progress bar to full and calls the same Set method with false.
 * Each Set method keeps a power's flags and its HUD mark together, so both directions stay
 * matched.
 */
#include "core/GameLayers.h"
#include "core/progress/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "games/runner/DataType.h"
#include "games/runner/actors/PlayerEnemyController.h"
#include "games/runner/actors/coinControl.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/hud/ProgressBar.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/track/GameController.h"
#include "games/runner/track/ObstacleGenerator.h"
#include "games/runner/view/PlayerCamera.h"
#include "games/runner/view/SoundController.h"

namespace fw {
namespace {

constexpr int kMagnetText = 1017;
constexpr int kMultiplierText = 1018;
constexpr int kShoesText = 1019;
constexpr int kFlightText = 1020;
constexpr float kJetPackVolume = 0.5f;
constexpr float kTrackClearSeconds = 1;

IngameUiControl& Hud() {
    return *IngameUiControl::Static;
}

}  // namespace

void PlayerController::HandleTriggerEnter(Collider& other) {
    using enum TriggerType;
    SceneNode& thing = *other.Node();
    // The first match wins, since a tag may contain several names: "MagnetCoin" would be a coin. A
    // FlyMode pickup touched after a fall matches no branch and is left where it is.
    if (Is(thing, Coin)) {
        CollectCoin(thing);
    } else if (Is(thing, Magnet)) {
        AnnouncePower(thing, kMagnetText, DataType::MissionMagnetPowerCount);
        SetMagnet(true);
    } else if (Is(thing, Multiplier)) {
        AnnouncePower(thing, kMultiplierText, DataType::Mission2XPowerCount);
        SetMultiplier(true);
    } else if (Is(thing, DoubleJump)) {
        return;  // Pads are found by the ground probe.
    } else if (Is(thing, JumpMode)) {
        AnnouncePower(thing, kShoesText, DataType::MissionJumpPowerCount);
        SetShoes(true);
    } else if (Is(thing, FlyMode) && !HasFallen()) {
        AnnouncePower(thing, kFlightText, DataType::MissionFlyPowerCount);
        SetFlight(true);
    } else if (Is(thing, Barrel) || Is(thing, Pots)) {
        Smash(thing, Is(thing, Barrel) ? Barrel : Pots);
    }
}

void PlayerController::CollectCoin(SceneNode& coin) {
    if (auto* control = coin.Get<coinControl>()) control->MoveToPlayer();
    SoundController::Static->playCoinSound();
    // The multiplier doubles the gems, but the coin mission is lowered once either way.
    GameManager::Instance().AddGem(Node(), isMultiplierIndicator ? 2 : 1);
    DataType::Lower(DataType::MissionCoinsCount);
}

void PlayerController::AnnouncePower(SceneNode& pickup, int textId, std::string_view missionCounter) {
    Hud().ShowPowerIndicatorAnim(GameManager::Instance().GetString(textId));
    SoundController::playSoundFromName("PickUp");
    DataType::Lower(missionCounter);
    pickup.Destroy();
}

void PlayerController::SetMagnet(bool on) {
    coinControl::isONMagetPower = isMagnetIndicator = on;
    powerObj_Magnet->SetActive(on);
    Hud().magnetIndicator->SetActive(on);
    (on ? switchOnMagnetPower : switchOFFMagnetPower).Raise();
}

void PlayerController::SetMultiplier(bool on) {
    isMultiplierIndicator = on;
    Hud().multiplierIndicator->SetActive(on);
    // Switching off reads the base value afresh instead of halving, so no doubling is left behind.
    Hud().multiplierValue = on ? 2 * Hud().multiplierValue : DataType::BaseMultiplier();
}

void PlayerController::SetShoes(bool on) {
    // While powerJump is set, TakeOffIfAsked makes each jump a high one. CurrentState does not
    // change, so the pony keeps running as usual.
    powerJump = isJumpModeIndicator = on;
    for (SceneNode* node : {shoe1, shoe2, Hud().playerInJumpIndicator}) node->SetActive(on);
    if (on) PlayerEnemyController::Static->QuickHideEnemy();
}

void PlayerController::SetFlight(bool on) {
    isFlyModeIndicator = on;
    powerObj_JetPack->SetActive(on);
    Hud().playerInFlyIndicator->SetActive(on);
    SoundController::Static->jetPackSound->Volume = on ? kJetPackVolume : 0;
    // A flight that runs out after a fall must not bring the pony back to life.
    if (!HasFallen()) CurrentState = on ? PlayerStates::fly : PlayerStates::PlayerAlive;
    if (!on) return;

    // Fly eases upward from this value. Without it, the climb would start at the height where the
    // last flight ended.
    flyHeight = Node()->Position().y;
    for (SceneNode* obstacles : SceneNode::FindAllWithTag(kDestroyTag))
        obstacles->DestroyAfter(kTrackClearSeconds);
    GameController::Static->GenerateCoins_FlyMode();
    // Holds obstacles back until Run finds the pony on the ground again.
    GameController::Static->stopObsticalIns = true;
    PlayerEnemyController::Static->QuickHideEnemy();
}

void PlayerController::switchOffMagnet() {
    Hud().progressBarScript->magnetProgressBar->SetFillAmount(1);
    SetMagnet(false);
}

void PlayerController::switchOffMultiplier() {
    Hud().progressBarScript->multiplierProgressBar->SetFillAmount(1);
    SetMultiplier(false);
}

void PlayerController::PowerJumpReset() {
    Hud().progressBarScript->jumpModeProgressbar->SetFillAmount(1);
    SetShoes(false);
}

void PlayerController::JetPackPowerReset() {
    Hud().progressBarScript->flyModeProgressBar->SetFillAmount(1);
    SetFlight(false);
    // Fly picks the flight camera on each step, so the state has to leave fly before this can
    // last.
    PlayerCamera::Static->currentCam = PlayerCamera::Cam::NormalCam;
    // Run moves along the node's forward direction and never sets the rotation, so yaw left over
    // from flight would send the pony off at an angle.
    Node()->SetRotation(kNoRotation);
    // Fly set speed to 18, while presentSpeed still holds the last running speed: a pony that ran
    // at 12 goes on at 12.
    speed = presentSpeed;
    ObstacleGenerator::Static->resetObstacles();
    // GameController answers by destroying the coin rows of the flight.
    DestroyUpCoins.Raise();
}

}  // namespace fw
