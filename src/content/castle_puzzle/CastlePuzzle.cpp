#include "content/castle_puzzle/CastlePuzzle.h"

#include "content/castle_puzzle/Overlays.h"
#include "content/castle_puzzle/sets/Sets.h"
#include "content/kit/Models.h"
#include "content/kit/Sparkles.h"
#include "engine/scene/Scenes.h"
#include "games/castle_puzzle/P001Scene.h"
#include "toolkit/effects/AutoDestructParticleSystem.h"

namespace fw::content {
namespace {

using namespace castle;

/// Out of the castle camera's sight, to its left.
const Vector3 kPonyEntrance{9, 4.2f, 9};
constexpr float kPonySize = 1.15f;

void BuildScene() {
    SceneNode* castle = AddCastleSet();
    SceneNode* tasks = AddTaskRooms();
    SceneNode* potions = AddPotionRoom();
    SceneNode* cups = AddCupRoom();
    Place(AddNode(SceneNode::Create("Common"), "PonyRoot"), kPonyEntrance, -90, kPonySize);
    SceneNode* strip = AddOverlays();

    auto* scene = SceneNode::Create("Manager")->Add<P001Scene>();
    scene->mPartMain = castle;
    scene->mPart01 = tasks;
    scene->mPart02 = potions;
    scene->mPart03 = cups;
    scene->mLoading = strip;
}

/// A whirl of stars about a pony's height. The dress-up shows it too, and leaves it to remove itself.
void BuildTransformation(SceneNode& root) {
    ParticleSettings whirl = Shower(Motif::Star, 22, 1.1f, 0.15f, kCandyColors);
    whirl.Shape = EmitterShape::Cone(25, 0.4f);
    whirl.Swirl = 200;
    AddEffect(root, {whirl, Burst(Motif::Twinkle, 18, 0.8f, 0.2f, kGoldenColors),
                     Burst(Motif::Heart, 7, 0.65f, 0.14f, {kRose, kBlush}), Swell(Motif::Ring, 1.5f, kSnow)});
    root.Add<AutoDestructParticleSystem>();
}

}  // namespace

void RegisterCastlePuzzle() {
    std::vector<std::string> heavyAssets{"Audio/Bg_04"};
    for (const Backdrop& backdrop : {kCastleLand, kCastleWalls, kCupRoom, kPotionRoom}) {
        Resources::Register(backdrop.Path, [backdrop] { return backdrop.Make().ToMesh(); });
        heavyAssets.emplace_back(backdrop.Path);
    }
    Scenes::Register("P001", BuildScene, heavyAssets);
    Resources::RegisterTemplate("Particles/ChangeClothes/ChangeClothes", BuildTransformation);
    RegisterOverlays();
    RegisterGlassware();
    RegisterHall();
    RegisterTaskEffects();
}

}  // namespace fw::content
