/*
 * Moves the body on each physics step and chooses its clip. PhysicsUpdate calls Run or Fly by
 * CurrentState: Run probes the ground, shifts the lane, takes off if asked and moves under
 * gravity, while Fly eases to a fixed height. Requests arrive as isJump and isDown from
 * InputController and as doubleJump from a pad. The name of the current clip serves as state too:
 * isJump and isDown wait for the Run clip, so swapping clips changes how the pony can move.
 */
#include "games/runner/player/PlayerController.h"

#include "core/progress/GameManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "games/runner/DataType.h"
#include "games/runner/player/InputController.h"
#include "games/runner/track/GameController.h"
#include "games/runner/view/PlayerCamera.h"
#include "games/runner/view/SoundController.h"
#include "ponies/running/RunPlayerAI.h"
#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

constexpr float kFlightSpeed = 18;
/// Above this the pony has stopped climbing and glides.
constexpr float kGlideHeight = 10;

// The upward speed of a jump, against the running speed.
constexpr float kJumpFactor = 1.2f;
constexpr float kHighJumpFactor = 1.6f;
// Bounds of a high jump: speed 10 gives an upward 16, anything below 9.375 gives 15, and anything
// above 11.25 gives 18.
constexpr float kLeastHighJump = 15;
constexpr float kMostHighJump = 18;

// Distances down from the body's origin.
constexpr float kProbeReach = 5;
constexpr float kNearGround = 1;
constexpr float kHighUp = 2.8f;

constexpr float kSlowFade = 0.6f;
constexpr float kShapeChangeSeconds = 0.2f;
constexpr float kPadRestSeconds = 0.1f;

}  // namespace

void PlayerController::Awake() {
    EngineSingleton::Awake();
    thisPosition = Node()->Position();
    doubleJump = powerJump = false;
    controller = Node()->Get<CharacterController>();
    mPlayerTemp = PlayerTemplate::Tem(GameManager::Instance().SelectPlayerKey());
}

void PlayerController::Start() {
    for (SceneNode* prop : {powerObj_JetPack, powerObj_Magnet, shoe1, shoe2}) prop->SetActive(false);
    Play(mPlayerTemp->Idle, WrapMode::Loop);
}

void PlayerController::SetAnimator(RunPlayerAI* pony) {
    playerAnimator = pony;
}
RunPlayerAI* PlayerController::Pony() const {
    return playerAnimator;
}

void PlayerController::Play(std::string_view clip, WrapMode wrap, float fade) const {
    // Callers ask for the same loop on every physics step, so one that is already running is left
    // alone; otherwise it would keep starting over. Clips played once do restart.
    if (!playerAnimator || (wrap == WrapMode::Loop && Plays(clip) && playerAnimator->IsPlaying(clip))) return;
    playerAnimator->PlayAnimation(clip, wrap, fade, Entity::kDefaultCompletion);
}

bool PlayerController::Plays(std::string_view clip) const {
    return playerAnimator && playerAnimator->CurrentAnimationName() == clip;
}

void PlayerController::PhysicsUpdate() {
    if (!playerAnimator) return;
    thisPosition = Node()->Position();
    if (GameController::Static->isGamePaused) return;
    switch (CurrentState) {
        // PlayerDead turns into empty at the next step that is not paused. The body moves in
        // neither state, and HasFallen covers both.
        case PlayerStates::PlayerDead: CurrentState = PlayerStates::empty; break;
        case PlayerStates::fly: Fly(); break;
        case PlayerStates::PlayerAlive: Run(); break;
        default: break;
    }
}

Vector3 PlayerController::ForwardVelocity() const {
    return Node()->Forward() * (10 * Time::kFrame * speed) * speed;
}

void PlayerController::Fly() {
    PlayerCamera::Static->currentCam = PlayerCamera::Cam::flyModeCam;
    PlayerLaneChanging();
    speed = kFlightSpeed;
    flyHeight = Lerp(flyHeight, kFlightHeight, flySpeed);
    moveDirection = ForwardVelocity();
    controller->Move(moveDirection * Time::kFrame);
    // If the pony fell during the move, RunIntoObstacle has already set its resting height, and
    // the lines below would lift it back to flyHeight.
    if (HasFallen()) return;
    Node()->SetEuler({0, lanePosition * tilt, 0});
    Node()->SetPosition({lanePosition, flyHeight, Node()->Position().z});
    if (flyHeight > kGlideHeight) Play(mPlayerTemp->FlyStraight, WrapMode::Loop);
}

void PlayerController::Run() {
    presentSpeed = speed = Lerp(speed, TopSpeed, increaseSpeedTime);
    // Probed first, because it may bring back the Run clip or set doubleJump, and TakeOffIfAsked
    // then acts on that in the same step.
    isPlayerOnGround();
    PlayerLaneChanging();
    if (controller->IsGrounded()) {
        GameController::Static->stopObsticalIns = false;
        // Rebuilt only on the ground, which also drops the falling speed gathered so far. In the
        // air the forward speed of the take-off is kept.
        moveDirection = ForwardVelocity();
        TakeOffIfAsked();
    }
    moveDirection.y -= gravity * Time::kFrame;
    controller->Move(moveDirection * Time::kFrame);
    // The lane alone decides x, so a sideways push from a collision does not last.
    Node()->SetPosition({lanePosition, Node()->Position().y, Node()->Position().z});
    FitShape();
}

void PlayerController::TakeOffIfAsked() {
    InputController& input = *InputController::Static;
    // A pad's doubleJump takes off from any clip, isJump only from Run. A request that cannot
    // start yet stays set for a later step.
    if (!doubleJump && !(input.isJump && Plays(mPlayerTemp->Run))) {
        if (input.isDown && Plays(mPlayerTemp->Run)) input.RollPlayer();
        return;
    }
    input.isJump = false;
    const bool isHigh = std::exchange(doubleJump, false) || powerJump;
    // At speed 10 a plain jump starts with 12 upward, which under a gravity of 20 rises about 3.6
    // units.
    const float jumpSpeed =
        isHigh ? Clamp(speed * kHighJumpFactor, kLeastHighJump, kMostHighJump) : speed * kJumpFactor;
    moveDirection.y = jumpSpeed;
    // FlyUp marks a leap from a pad, and RunIntoObstacle lets a pony in that clip through. High
    // jumps make no jump sound and do not lower the jump mission.
    if (isHigh && !powerJump) return Play(mPlayerTemp->FlyUp, WrapMode::Once);
    Play(mPlayerTemp->FlyStraight, WrapMode::Loop);
    if (isHigh) return;
    PlayJumpSound();
    DataType::Lower(DataType::MissionJumpCount);
    Log::Info("Jump");
}

void PlayerController::PlayJumpSound() {
    SoundController::playSoundFromName("Jump");
}

void PlayerController::isPlayerOnGround() {
    const auto hit = Physics::Raycast({Node()->Position(), -Node()->Up()}, {.MaxDistance = kProbeReach});
    if (!hit) return;
    // A slide or a stumble is seen to its end, unless a jump cuts it short.
    const bool isBusy = (Plays(mPlayerTemp->FlyDown) || Plays(mPlayerTemp->Failure)) &&
                        !InputController::Static->isJump &&
                        playerAnimator->AnimationSchedule() < Entity::kDefaultCompletion;
    if (hit->Distance > kHighUp && Plays(mPlayerTemp->FlyDown)) {
        Play(mPlayerTemp->FlyDown, WrapMode::Once, kSlowFade);
    } else if (hit->Distance < kNearGround && !isBusy) {
        // Ends a jump or a slide: with the Run clip back, TakeOffIfAsked accepts requests again.
        Play(mPlayerTemp->Run, WrapMode::Loop);
    }
    if (Is(*hit->Node, TriggerType::DoubleJump)) {
        Log::Info("{}", hit->Node->Tag());
        LaunchFrom(*hit->Collider);
    }
}

void PlayerController::LaunchFrom(Collider& pad) {
    // With its collider off, the pad cannot launch the pony a second time through the probe or a
    // contact.
    pad.SetEnabled(false);
    lastTriggerJumpTime = Time::Now();
    doubleJump = InputController::Static->isJump = true;
    SoundController::playSoundFromName("jumpTrigger");
}

void PlayerController::HandleControllerHit(const Contact& contact) {
    const SceneNode& other = *contact.Other->Node();
    if (TagContains(other, "Undefined")) return;
    if (Is(other, TriggerType::DoubleJump) && Time::Now() - lastTriggerJumpTime > kPadRestSeconds)
        LaunchFrom(*contact.Other);
    if (Is(other, TriggerType::Obstacle)) RunIntoObstacle();
}

void PlayerController::PlayerLaneChanging() {
    const float targetLanePosition = LanesPositions[static_cast<int>(currentLane)];
    // Closes a share of the gap on each step: from 0 towards 3 with a factor of 0.1 it reaches
    // 0.3, then 0.57.
    lanePosition = Lerp(lanePosition, targetLanePosition, laneShiftSpeed);
}

void PlayerController::FitShape() {
    const bool isLow = Plays(mPlayerTemp->Run);
    // The Standing shape is set again only after more than 0.2 seconds; the Down shape does not
    // wait.
    if (!isLow && Time::Now() - lastTimeColliderChange <= kShapeChangeSeconds) return;
    if (!isLow) lastTimeColliderChange = Time::Now();
    controller->SetCenter(isLow ? DownPosistion : StandingPosition);
    controller->SetHeight(isLow ? DownHeight : StandingHeight);
}

void PlayerController::Slide_Roll() const {
    Play(mPlayerTemp->FlyDown, WrapMode::Once);
    SoundController::playSoundFromName("roll");
}

}  // namespace fw
