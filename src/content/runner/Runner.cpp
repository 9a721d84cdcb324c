/*
 * Registers the runner's scenes and builds them by one recipe that varies in page number and first
 * world. RegisterRunner first registers the worlds, the track and the power icons, then gives the
 * scene list a builder for each name that calls BuildScene. In BuildScene the body comes first,
 * because the escort, the camera and the game controller are tied to it. The interface comes
 * before the sounds, because the counting sound hangs on the end menu.
 */
#include "content/runner/Runner.h"

#include "content/interface/QuietFlights.h"
#include "content/kit/Scenery.h"
#include "content/runner/Cast.h"
#include "content/runner/Measures.h"
#include "content/runner/hud/Hud.h"
#include "content/runner/track/Track.h"
#include "content/runner/worlds/Worlds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "games/runner/GamePlayScene.h"
#include "games/runner/player/InputController.h"
#include "games/runner/track/GameController.h"
#include "games/runner/track/ObstacleGenerator.h"
#include "games/runner/view/PlayerCamera.h"
#include "games/runner/view/SoundController.h"
#include "games/runner/view/curverSetter.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace runner;

/// So far back that the track's end is out of sight when the first new segment is added to it.
constexpr float kStartZ = -140;
// Serves both the camera's first place and the follower's offset, so that the two agree on the
// height.
constexpr float kCameraHeight = 5;
/// Nearer than the edge of sight, so that the road rolls away over a horizon.
constexpr float kBendDistance = 120;

/// What hangs in the sky stays where it is while the world bends.
void KeepStraight(SceneNode* scenery) {
    // The value goes on the shared material, so whatever else draws with that material stays
    // straight too. A node without a renderer is passed over, but its children are still visited.
    if (auto* renderer = scenery->Get<MeshRenderer>()) renderer->SharedMaterial()->SetVector("_Offset", {});
    for (SceneNode* child : scenery->Children()) KeepStraight(child);
}

void AddCamera(SceneNode* target) {
    // With the body at z -140 the camera starts at -148. The point it looks at is 3 below and 10
    // ahead of the camera, which is 2 above and 2 ahead of the body.
    const Vector3 place = target->Position() + Vector3(0, kCameraHeight, -8);
    Camera* camera = AddWorldCamera(place, place + Vector3(0, -3, 10), 55);
    camera->NearClip = 1;
    camera->DetailTolerance = 1.5f / 720;
    camera->FarClip = kViewDistance;
    auto* follower = camera->Node()->Add<PlayerCamera>();
    follower->targetTrans = target;
    follower->offset = kUp * kCameraHeight;
    follower->flyModeOffset = {0, 0, 8};
    follower->camChangeSpeedX = 0.09f;
    follower->camChangeSpeedY = 0.13f;
    follower->camChangeSpeedZ = 0.5f;
    follower->flyCamChangeY = 0.12f;
}

void AddHeavens(SceneNode* art, SceneNode* escort) {
    // The haze runs from 55 to 148, so things have faded out 12 units before the far plane at 160
    // would cut them off.
    AddDaylight(art, {.HazeRange = {55, kViewDistance - 12}, .HazeStrength = 1});
    ShaderGlobals::SetFloat("_BendDistance", kBendDistance);
    KeepStraight(AddClouds(escort, {.Count = 16, .Radius = 132, .Lowest = 6, .Highest = 22, .Width = 26}));
}

// The clip's name serves as the node's name and as the file's name under "Audio/".
AudioSource* AddLoop(SceneNode* parent, const std::string& clip, float volume) {
    auto* source = SceneNode::Create(clip, parent)->Add<AudioSource>();
    source->SetClip(Resources::Load<AudioClip>("Audio/" + clip));
    source->Volume = volume;
    source->Loop = source->PlaysOnWake = true;
    return source;
}

void AddSounds(SceneNode* endMenu) {
    SceneNode* node = SceneNode::Create("SoundController");
    auto* sounds = node->Add<SoundController>();
    // These two sources are kept apart from the coin's source below, so the coin's volume of 0.6
    // leaves them alone.
    sounds->audioSources = {node->Add<AudioSource>(), node->Add<AudioSource>()};
    sounds->bgSound = SceneNode::Create("Music", node)->Add<PageMusicSource>();
    // This loop starts at volume 0, so it goes unheard until its volume is raised.
    sounds->jetPackSound = AddLoop(node, "jetpack", 0);
    sounds->coinsCount = AddLoop(endMenu, "count", 0.5f);
    sounds->coinSoundSource = node->Add<AudioSource>();
    sounds->coinSoundSource->Volume = 0.6f;
    sounds->coinSound = Resources::Load<AudioClip>("Audio/coin");
}

void AddGameController(SceneNode* art, SceneNode* runner, int firstWorld) {
    SceneNode* node = SceneNode::Create("GameController");
    node->SetTag("GameController");
    auto* game = node->Add<GameController>();
    game->PlayerPosition = runner;
    StockTrack(*game, firstWorld);
    game->StartingWorldGroup = AddStartingTrack(art, firstWorld);

    auto* obstacles = node->Add<ObstacleGenerator>();
    obstacles->FirstDistance = 130;
    obstacles->DistanceBetweenObstacles = kGroupSpacing;
    node->Add<curverSetter>();
    node->Add<InputController>();
}

void BuildScene(PageNumber page, int firstWorld) {
    SceneNode* art = SceneNode::Create("Art");
    SceneNode* body = AddRunner(art, kStartZ);
    AddHeavens(art, AddEscort(art, body));
    AddCamera(body);
    AddGameController(art, body, firstWorld);
    const UiScreen screen = AddUiRoot();
    screen.Root->Add<QuietFlights>();
    // The page is set once Add has returned, so it cannot be relied on while the component is
    // being added.
    SceneNode::Create("Manager")->Add<GamePlayScene>()->mCurPage = page;
    AddSounds(AddHud(screen)->GameEndMenuParent);
}

}  // namespace

void RegisterRunner() {
    RegisterWorlds();
    RegisterTrack();
    RegisterPowerIcons();

    std::vector<std::string> heavy = StretchAssets();
    heavy.emplace_back("Audio/Bg_04");
    // The outer lambda may borrow the list, as it is called only within this function. The builder
    // inside copies page and firstWorld, since it can run after both are gone.
    const auto add = [&](const char* name, PageNumber page, int firstWorld) {
        Scenes::Register(
            name, [=] { BuildScene(page, firstWorld); }, heavy);
    };
    // Two names lead to the same scene: page P001, starting in world 0.
    add("PlayScene", PageNumber::P001, 0);
    add("gameplay", PageNumber::P001, 0);
    add("P002", PageNumber::P002, 1);
    add("P003", PageNumber::P003, 2);
}

}  // namespace fw::content
