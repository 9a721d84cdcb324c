#pragma once

#include <array>

#include "core/basics/EngineSingleton.h"
#include "engine/animation/AnimationClip.h"
#include "games/runner/player/TriggerType.h"

namespace fw {

class CharacterController;
class RunPlayerAI;
struct PlayerTemplate;

enum class PlayerStates { PlayerAlive, PlayerDead, fly, powerJump, empty, Tutorial, Idle };

/// The running body: three lanes, jumps, slides, flight, pickups and falls. Its node carries a
/// CharacterController and a PlayerObstacleCheck. Factors are shares of the way for each physics step.
class PlayerController : public EngineSingleton<PlayerController> {
public:
    enum class PlayerLane { one, two, three };

    static constexpr float kStartSpeed = 10;
    static constexpr float kFlightHeight = 18;
    /// The height of the body's origin on the track.
    static constexpr float kRestHeight = 1.28f;

    /// As of the last physics step.
    static inline Vector3 thisPosition;
    /// A jump pad asks for a high jump.
    static inline bool doubleJump = false;
    /// The jump shoes are worn.
    static inline bool powerJump = false;

    static inline Event<void()> switchOnMagnetPower;
    static inline Event<void()> switchOFFMagnetPower;
    static inline Event<void()> DestroyUpCoins;
    static inline Event<void()> gameEnded;

    /// The pony covers speed * speed / 6 units a second.
    float speed = kStartSpeed;
    float TopSpeed = kStartSpeed;
    float increaseSpeedTime = 0;
    float gravity = 20;
    std::array<float, 3> LanesPositions{};
    PlayerLane currentLane = PlayerLane::two;
    float laneShiftSpeed = 0;
    float flySpeed = 0;
    /// Degrees of yaw in flight for each unit to the side.
    float tilt = 0;
    /// Barrels and pots that make the pony fall, if it hits them within a few seconds.
    int hitCount = 8;

    // The two shapes of the body.
    float StandingHeight = 2;
    Vector3 StandingPosition;
    float DownHeight = 2;
    Vector3 DownPosistion;

    // What the pony wears while a power lasts.
    Handle<SceneNode> powerObj_JetPack;
    Handle<SceneNode> powerObj_Magnet;
    Handle<SceneNode> shoe1;
    Handle<SceneNode> shoe2;

    PlayerStates CurrentState = PlayerStates::PlayerAlive;
    bool isMagnetIndicator = false;
    bool isMultiplierIndicator = false;
    bool isFlyModeIndicator = false;
    bool isJumpModeIndicator = false;

    void SetAnimator(RunPlayerAI* pony);
    RunPlayerAI* Pony() const;
    bool IsOnFoot() const {
        return CurrentState == PlayerStates::PlayerAlive || CurrentState == PlayerStates::powerJump;
    }
    bool HasFallen() const {
        return CurrentState == PlayerStates::PlayerDead || CurrentState == PlayerStates::empty;
    }
    void Play(std::string_view clip, WrapMode wrap, float fade = 0.35f) const;

    void LeftSideMoving() { ChangeLane(-1); }
    void RightSideMoving() { ChangeLane(1); }
    void Slide_Roll() const;

    // A power's time has run out.
    void switchOffMagnet();
    void switchOffMultiplier();
    void JetPackPowerReset();
    void PowerJumpReset();

    /// Clears the track; the pony runs on a second later.
    void RespwanPlayer();
    /// Shows the ranking popup in place of the HUD.
    static void GameEnd();

    void HandleTriggerEnter(Collider& other) override;
    void HandleControllerHit(const Contact& contact) override;

private:
    void Awake() override;
    void Start() override;
    void PhysicsUpdate() override;

    // Moving.
    void Run();
    void Fly();
    void TakeOffIfAsked();
    static void PlayJumpSound();
    void isPlayerOnGround();
    void PlayerLaneChanging();
    void FitShape();
    void LaunchFrom(Collider& pad);
    Vector3 ForwardVelocity() const;
    bool Plays(std::string_view clip) const;

    // Pickups and powers.
    void CollectCoin(SceneNode& coin);
    static void AnnouncePower(SceneNode& pickup, int textId, std::string_view missionCounter);
    void SetMagnet(bool on);
    void SetMultiplier(bool on);
    void SetShoes(bool on);
    void SetFlight(bool on);

    // Getting hurt.
    void ChangeLane(int step);
    void ResetPlayerHurtCount() { playeHurtCount = 0; }
    void Smash(SceneNode& thing, TriggerType type);
    void ResetBarrelPotCount();
    void RunIntoObstacle();
    void Fall();
    void latePlayerAliveOnRespwan();

    Handle<RunPlayerAI> playerAnimator;
    Handle<CharacterController> controller;
    const PlayerTemplate* mPlayerTemp = nullptr;
    Vector3 moveDirection;
    float presentSpeed = kStartSpeed;
    float flyHeight = 0;
    float lanePosition = 0;
    double lastTimeColliderChange = 0;
    double lastTriggerJumpTime = 0;
    int barrelPotTouche_Count = 0;
    int playeHurtCount = 0;
};

}  // namespace fw
