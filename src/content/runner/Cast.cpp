/*
 * Builds the runner and what goes along with it. AddRunner makes the player's node with its
 * collision shape, tuning and gear. AddEscort comes second, as it needs that node, and makes a
 * companion that follows the runner along the road but never leaves the ground. The ground, lane
 * guards, shadow, dust and chaser hang on the escort, so a jump does not lift them.
 */
#include "content/runner/Cast.h"

#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "content/runner/Measures.h"
#include "content/runner/props/Chaser.h"
#include "content/runner/props/Treats.h"
#include "core/GameLayers.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneNode.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/player/PlayerObstacleCheck.h"

namespace fw::content::runner {
namespace {

using namespace kit;

// Used for the pony and for its gear alike, so that offsets within the gear are in the pony's own
// measure and stay fitted if this changes.
constexpr float kPonyScale = 2.45f;

// Copies x and z late in the frame and holds the height at the road. The runner has to be set
// before the first update.
class KeepsWithRunner : public Component {
public:
    Handle<SceneNode> Runner;

private:
    void LateUpdate() override {
        Node()->SetPosition({Runner->Position().x, kRoadHeight, Runner->Position().z});
    }
};

/// Lets its effect play while the hooves are on the road.
class WhileGalloping : public Component {
    void LateUpdate() override {
        constexpr float kPuffsPerSecond = 16;
        // Needs a player controller in the scene, as the instance is used unchecked.
        const PlayerController& runner = *PlayerController::Instance();
        const bool gallops = runner.IsOnFoot() && runner.Node()->Get<CharacterController>()->IsGrounded();
        // Only the rate changes, so puffs already in the air live out their time.
        Node()->Get<ParticleSystem>()->Settings.Rate = gallops ? kPuffsPerSecond : 0;
    }
};

void AddHoofDust(SceneNode* escort) {
    ParticleSettings dust = Motes(Motif::Puff, 0.8f, {kSnow.WithAlpha(0.75f)});
    dust.Looping = true;
    dust.Shape = EmitterShape::Sphere(0.35f);
    dust.Lifetime = {0.2f, 0.3f};
    // Puffs stay where they were made and fall behind, where local ones would ride along with the
    // escort.
    dust.Space = ParticleSpace::World;
    SceneNode* node = AddNode(escort, "HoofDust", {0, 0.3f, -0.3f});
    AddEffect(*node, {dust});
    node->Add<WhileGalloping>();
}

SceneNode* AddJetPack(SceneNode* gear) {
    SceneNode* pack = AddNode(gear, "JetPack", {0, 0.72f, -0.08f}, {80, 0, 0});
    Place(AddModel(pack, "Model", "Runner/JetPack", JetPack), kZero, 0, 0.62f);
    for (const float side : {-1.0f, 1.0f}) {
        ParticleSettings exhaust = Rising(Motif::Star, 0.03f, 1.6f, 26, 0.2f, kCandyColors);
        exhaust.Lifetime = {0.3f, 0.4f};
        exhaust.Speed = {3, 4};
        AddEffect(*AddNode(pack, "Exhaust", {side * 0.13f, -0.25f, 0}, {180, 0, 0}), {exhaust});
    }
    return pack;
}

SceneNode* AddMagnet(SceneNode* gear) {
    SceneNode* magnet = AddNode(gear, "Magnet", {0.5f, 1.0f, 0.2f});
    Sway(Bob(Place(AddModel(magnet, "Model", "Runner/Magnet", Magnet), kZero, 0, 0.45f), 0.04f, 0.8f), 14,
         1.1f);
    AddEffect(*magnet, {Glitter(0.3f, 9, 0.14f)});
    return magnet;
}

SceneNode* AddHeelWing(SceneNode* gear, const char* name, float side) {
    // The side mirrors the wings about 90 degrees: the left one faces 160 and the right one 20.
    // The sway below is mirrored by the same sign.
    SceneNode* heel = AddNode(gear, name, {side * 0.2f, 0.14f, -0.25f}, {0, 90 - side * 70, 0});
    Sway(Place(AddModel(heel, "Model", "Runner/HeelWing", HeelWing), kZero, 0, 0.6f), side * 22, 0.3f);
    AddEffect(*heel, {Trail(Motif::Twinkle, 22, 0.2f, kGoldenColors)});
    return heel;
}

void AddBlock(SceneNode* escort, const char* name, const Vector3& center, const Vector3& size,
              bool isTrigger) {
    auto* box = AddNode(escort, name, center)->Add<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(isTrigger);
}

}  // namespace

SceneNode* AddRunner(SceneNode* parent, float z) {
    // The node sits at body height above the road, so what should start at the road, such as the
    // pony and the gear, is moved down again by as much.
    SceneNode* node = AddNode(parent, "Player", {0, kRoadHeight + kBodyHeight, z});
    node->SetTag(kPlayerTag);
    node->SetLayer(kCharLayer);
    Place(AddNode(node, "PlayerPos"), -kUp * kBodyHeight, 0, kPonyScale);

    auto* capsule = node->Add<CharacterController>();
    node->Add<PlayerObstacleCheck>();
    auto* player = node->Add<PlayerController>();
    // Both shapes reach equally far down, or the body would hop as it changes between them.
    const float sole = capsule->SkinWidth - kBodyHeight;
    // With heights of 2.2 and 1.8 the centres lie 1.1 and 0.9 above the sole. If the centre stayed
    // put, the lower shape would end 0.2 higher up.
    player->StandingHeight = 2.2f;
    player->DownHeight = 1.8f;
    player->StandingPosition = kUp * (sole + player->StandingHeight / 2);
    player->DownPosistion = kUp * (sole + player->DownHeight / 2);
    // Starts out in the standing shape. Twice the radius is 1.2, which still fits into the lower
    // height of 1.8.
    capsule->SetRadius(0.6f);
    capsule->SetHeight(player->StandingHeight);
    capsule->SetCenter(player->StandingPosition);

    player->TopSpeed = 11.5f;
    player->increaseSpeedTime = 0.0003f;
    player->gravity = 28;
    // Offsets of the three lanes, with the middle one at 0.
    player->LanesPositions = {-kLaneWidth, 0, kLaneWidth};
    player->laneShiftSpeed = 0.22f;
    player->flySpeed = 0.035f;
    player->tilt = 0;

    SceneNode* gear = Place(AddNode(node, "Gear"), -kUp * kBodyHeight, 0, kPonyScale);
    // The controller gets hold of each piece of gear here, so its fields must be filled whenever a
    // piece is added or replaced.
    player->powerObj_JetPack = AddJetPack(gear);
    player->powerObj_Magnet = AddMagnet(gear);
    player->shoe1 = AddHeelWing(gear, "ShoeLeft", -1);
    player->shoe2 = AddHeelWing(gear, "ShoeRight", 1);
    return node;
}

// The lane guards stand 1.2 lane widths to either side, beyond the next lane but short of the
// second, and move with the runner. They are triggers, so they do not block the way as the ground
// does.
SceneNode* AddEscort(SceneNode* parent, SceneNode* runner) {
    SceneNode* escort = AddNode(parent, "Escort", runner->Position() - kUp * kBodyHeight);
    escort->Add<KeepsWithRunner>()->Runner = runner;
    // The box is 2 thick and its centre lies 1 below the escort, which puts its top exactly at
    // road height.
    AddBlock(escort, "Ground", -kUp, {30, 2, 40}, false);
    // The side rays reach across two lanes. These stop them after the first.
    for (const float side : {-1.0f, 1.0f})
        AddBlock(escort, "LaneGuard", {side * kLaneWidth * 1.2f, 4, 0}, {0.1f, 8, 6}, true);
    AddBlobShadow(escort, 0.6f, 0.9f);
    AddHoofDust(escort);
    AddChaser(escort);
    return escort;
}

}  // namespace fw::content::runner
