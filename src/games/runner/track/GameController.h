#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class NodeTemplate;

enum class Worlds { world1, world2, world3, world4, world5, world6 };

/// Lays the endless track ahead of the runner and, once play has started, fills it.
class GameController : public Component {
public:
    using Templates = std::vector<Ref<NodeTemplate>>;

    /// The runner covers this much between two segments.
    static constexpr float kSegmentInterval = 55;
    static constexpr int kWorldCount = 6;

    static inline Handle<GameController> Static;
    static inline Event<void()> ShowADD;

    /// The segments of each world. Of these lists and of coins_FlyMode, the last of several is never drawn.
    std::array<Templates, kWorldCount> World;
    Templates powerUps;
    Templates coins;
    Templates coins_FlyMode;
    Ref<NodeTemplate> shuriken;
    Ref<NodeTemplate> brokenBarrel;
    Ref<NodeTemplate> brokenPot;
    Handle<SceneNode> PlayerPosition;
    /// The first stretch of track, which goes after ten seconds.
    Handle<SceneNode> StartingWorldGroup;
    /// The length of a segment. The first one made in play lies at twice this.
    float NewWayDistance = kSegmentInterval;
    /// Seconds between power-ups.
    float powerUpTime = 10;

    Worlds currentWorld = Worlds::world1;
    bool isGamePaused = false;
    bool stopObsticalIns = false;

    /// Starts the spawners.
    void ON_GAME_Start();
    /// The pony has fallen.
    void ONGameEnd();
    void ON_GAME_END();

    void GenerateObstacles() const;
    void GeneratePowerUps();
    void GenerateCoins();
    void GenerateCoins_FlyMode();
    void GenerateBrokenBarrel(const Vector3& position) const;
    void GenerateBrokenPots(const Vector3& position) const;
    void GenerateWeapon();

private:
    struct PlannedPowerUp {
        const NodeTemplate* Recipe;
        Vector3 Position;
        int Number;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void StopSpawners();
    void ChangeWorld();
    void DestroyStartingWorld() const;
    void CreateNewWay();
    void BuildNearPowerUps();
    void onDestoryUPCoinsCall();

    float lastPlayerPosition = 0;
    int newWay_Index = 2;
    int newPowerUp = 1;
    int newCoins = 1;
    int coin_Index = 0;
    int countShuriken = 0;
    std::vector<Handle<SceneNode>> upCoins;
    /// Power-ups are placed faster than the pony reaches them. The far ones wait here, without nodes.
    std::deque<PlannedPowerUp> mFarPowerUps;
};

/// An instance at that place, where it wakes.
SceneNode* Spawn(const NodeTemplate& recipe, const Vector3& position);

}  // namespace fw
