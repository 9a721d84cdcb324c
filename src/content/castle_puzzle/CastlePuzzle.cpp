/*
 * Makes the puzzle scene known to the engine and builds it on demand. Registration ties "P001" to
 * a builder and a list of heavy assets, and puts each backdrop's mesh maker under its path. The
 * builder adds the sets, the pony's entrance and the interface, then hands the set roots and the
 * loading strip to the scene's component.
 */
#include "content/castle_puzzle/CastlePuzzle.h"

#include "content/castle_puzzle/Overlays.h"
#include "content/castle_puzzle/sets/Sets.h"
#include "content/kit/Models.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "games/castle_puzzle/P001Scene.h"

namespace fw::content {
namespace {

using namespace castle;

/// Out of the castle camera's sight, to its right.
const Vector3 kPonyEntrance{-8.5f, 4.6f, 9};
constexpr float kPonySize = 1.15f;

void BuildScene() {
    SceneNode* castle = AddCastleSet();
    SceneNode* tasks = AddTaskRooms();
    SceneNode* potions = AddPotionRoom();
    SceneNode* cups = AddCupRoom();
    Place(AddNode(SceneNode::Create("Common"), "PonyRoot"), kPonyEntrance, 80, kPonySize);
    SceneNode* strip = AddOverlays();

    auto* scene = SceneNode::Create("Manager")->Add<P001Scene>();
    scene->mPartMain = castle;
    scene->mPart01 = tasks;
    scene->mPart02 = potions;
    scene->mPart03 = cups;
    scene->mLoading = strip;
}

}  // namespace

void RegisterCastlePuzzle() {
    std::vector<std::string> heavyAssets{"Audio/Bg_04"};
    for (const Backdrop& backdrop : {kCastleLand, kCastleWalls, kCupRoom, kPotionRoom}) {
        // The backdrop is captured by copy, because the braced list ends with the loop while the
        // maker stays registered.
        Resources::Register(backdrop.Path, [backdrop] { return backdrop.Make().ToMesh(); });
        heavyAssets.emplace_back(backdrop.Path);
    }
    Scenes::Register("P001", BuildScene, heavyAssets);

    RegisterOverlays();
    RegisterGlassware();
    RegisterHall();
    RegisterTaskEffects();
}

}  // namespace fw::content
