#include "content/hub/Hub.h"

#include "content/effects/HubEffects.h"
#include "content/hub/Carousel.h"
#include "content/hub/HerdManners.h"
#include "content/hub/HubInterface.h"
#include "content/hub/Meadow.h"
#include "content/kit/Models.h"
#include "content/kit/Shapes.h"
#include "core/GameLayers.h"
#include "core/basics/GameConst.h"
#include "core/progress/GameManager.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "ponies/hub/MainSceneSelect.h"
#include "ponies/hub/RandomPoints.h"

namespace fw::content {
namespace {

using namespace kit;

/// The camera starts this far from its place, and glides in as the loading screen goes.
const Vector3 kOpeningOffset{0, 0.15f, -0.45f};

constexpr float kPonyScale = 0.82f;
/// What a walking pony keeps from the lawn's edge and from a pony that stands. Small enough that it
/// can slip between two on neighbouring roam points.
constexpr float kElbowRoom = 0.38f;
/// Taps this far around the lawn still send a pony, to the nearest place that it can reach.
constexpr float kTapMargin = 2;

struct Spot {
    float X;
    float Z;
    /// 180 faces the camera.
    float Turn;
};

/// Staggered, so that each face shows.
constexpr std::array<Spot, 8> kHerd{{{-0.2f, -0.1f, 150},
                                     {-1.55f, 0.25f, 140},
                                     {1.45f, 0.05f, 225},
                                     {-1.05f, 1.75f, 135},
                                     {1.55f, 2.4f, 225},
                                     {-2.75f, 1.5f, 130},
                                     {2.6f, 1.35f, 235},
                                     {0.55f, 1.3f, 215}}};

void AddCameras(SceneNode* art) {
    SceneNode* camera = AddMeadowCamera(art);
    camera->MoveInWorld(kOpeningOffset);
    AddNode(art, "FarCamera", kMeadowViewPlace, kMeadowViewTurn);
    AddNode(art, "NearCamera", {0, 0.7f, -3}, {5, 0, 0});

    const Shape veil = Flat(outline::Rectangle(8, 3)).Paint(kBlush.WithAlpha(0.7f));
    Place(AddShape(camera, "BlurQuad", veil, "Unlit/Transparent"), {0, 0, 3})->SetActive(false);
}

RandomPoints* AddWalkingGround(SceneNode* art) {
    SceneNode* ground = AddNode(art, "Ground", {kLawnCenter.x, 0, kLawnCenter.y});
    ground->SetLayer(kGroundLayer);
    ground->Add<BoxCollider>()->SetSize({kLawnSize.x + 4 * kTapMargin, 0, kLawnSize.y + 2 * kTapMargin});

    auto* surface = ground->Add<NavSurface>();
    surface->SetRectangle(kLawnSize + 2 * kElbowRoom + 0.3f);
    surface->AgentRadius = kElbowRoom;
    surface->CellSize = 0.08f;

    auto* points = ground->Add<RandomPoints>();
    points->Width = kLawnSize.x;
    points->Height = kLawnSize.y;
    points->Offset = kLawnCenter;
    points->WidthTileNum = 5;
    points->HeightTileNum = 2;
    // In the front row, straight before the camera.
    points->CenterPosX = 3;
    points->CenterPosY = 0;
    points->CenterRadius = 2;
    return points;
}

void AddHerd() {
    constexpr int kFirstKey = 1001;
    // The player's own pony is the one that greets them, front and centre.
    auto spots = kHerd;
    std::swap(spots[0], spots.at(GameManager::Instance().SelectPlayerKey() - kFirstKey));

    SceneNode* players = SceneNode::Create("Players");
    players->Add<HerdManners>();
    for (int key = kFirstKey; const Spot& spot : spots) {
        Place(SceneNode::Create(std::to_string(key++), players), {spot.X, 0, spot.Z}, spot.Turn, kPonyScale);
    }
}

void BuildHub() {
    SceneNode* art = SceneNode::Create(GameConst::ArtName);
    AddCameras(art);
    AddMeadow(art);
    RandomPoints* points = AddWalkingGround(art);

    AddHerd();

    AddHubInterface();
    SceneNode::Create(GameConst::ManagerName)->Add<MainSceneSelect>()->NavPoints = {points};
}

}  // namespace

void RegisterHub() {
    RegisterHubEffects();
    RegisterHubInterface();
    RegisterGameRing();
    RegisterCarousel();
    Scenes::Register("MainSelect", BuildHub, {"Audio/Bg_02"});
}

}  // namespace fw::content
