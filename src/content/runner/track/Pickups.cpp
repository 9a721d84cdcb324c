#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "content/runner/Measures.h"
#include "content/runner/props/Treats.h"
#include "content/runner/track/Track.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneNode.h"
#include "games/runner/actors/coinControl.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/player/TriggerType.h"

namespace fw::content::runner {
namespace {

using namespace kit;

/// Power-ups are placed without regard to the obstacles. This moves one on, before it comes into sight,
/// until it lures no one into a crash.
class KeepsClearOfObstacles : public Component {
    void Update() override {
        constexpr float kRoom = 13;
        const Vector3 place = Node()->Position();
        if (place.z - PlayerController::thisPosition.z > kViewDistance) return;
        const bool isCrowded = std::ranges::any_of(
            Physics::RaycastAll({place - kForward * kRoom, kForward}, {.MaxDistance = 2 * kRoom}),
            [](const RayHit& hit) { return Is(*hit.Node, TriggerType::Obstacle); });
        isCrowded ? Node()->SetPosition(place + kForward * 4.0f) : SetEnabled(false);
    }
};

/// Pickups are out of the way of rays, so that none hides the ground or an obstacle.
void MakePickup(SceneNode& node, TriggerType type, const Vector3& size) {
    node.SetTag(TagOf(type));
    node.SetLayer(kIgnoreRaycastLayer);
    auto* box = node.Add<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
}

void BuildPowerUp(SceneNode& root, TriggerType type, Shape (*make)()) {
    MakePickup(root, type, {2.6f, 5, 2});
    ExpireBehindRunner(root);
    root.Add<KeepsClearOfObstacles>();
    SceneNode* afloat = Bob(AddNode(&root, "Afloat", kUp * 1.5f), 0.2f, 1.4f);
    Sway(Place(AddModel(afloat, "Model", std::string("Runner/") + TagOf(type), make), kZero, 0, 2.9f), 28,
         1.8f, 0, kUp);

    ParticleSettings halo = Swell(Motif::Ring, 6, kSnow);
    halo.Looping = true;
    halo.Duration = 0.6f;
    AddEffect(*afloat, {Glitter(2, 12, 0.8f), halo});
}

/// `lane` gives each coin's lane, from -1 to 1, by the share of the way along.
void RegisterRow(const std::string& path, int count, float spacing, float height, float (*lane)(float)) {
    Resources::RegisterTemplate(path, [=](SceneNode& root) {
        for (int i = 0; i < count; ++i) {
            const auto step = static_cast<float>(i);
            AddCoin(&root, {lane(step / static_cast<float>(count)) * kLaneWidth, height, step * spacing});
        }
    });
}

}  // namespace

void AddCoin(SceneNode* parent, const Vector3& at) {
    SceneNode* coin = AddNode(parent, "Coin", at);
    Place(AddModel(coin, "Model", "Runner/Coin", Coin), kZero, 0, 1.45f);
    MakePickup(*coin, TriggerType::Coin, {2, 0.2f, 1});
    coin->Add<coinControl>();
}

void RegisterPickups() {
    const auto powerUp = [](TriggerType type, Shape (*make)()) {
        Resources::RegisterTemplate(std::string("Runner/PowerUps/") + TagOf(type),
                                    [=](SceneNode& root) { BuildPowerUp(root, type, make); });
    };
    powerUp(TriggerType::Magnet, Magnet);
    powerUp(TriggerType::Multiplier, Doubler);
    powerUp(TriggerType::JumpMode, JumpShoe);
    powerUp(TriggerType::FlyMode, JetPack);

    // These reach back towards the runner, who has only seconds to get to them.
    RegisterRow("Runner/CoinRows/Left", 6, -4, 0, [](float) { return -1.0f; });
    RegisterRow("Runner/CoinRows/Middle", 6, -4, 0, [](float) { return 0.0f; });
    RegisterRow("Runner/CoinRows/Right", 6, -4, 0, [](float) { return 1.0f; });
    RegisterRow("Runner/FlightRows/Straight", 7, 9, 0.3f, [](float) { return 0.0f; });
    RegisterRow("Runner/FlightRows/Left", 7, 9, 0.3f, [](float along) { return -std::sin(along * kPi); });
    RegisterRow("Runner/FlightRows/Right", 7, 9, 0.3f, [](float along) { return std::sin(along * kPi); });
}

}  // namespace fw::content::runner
