/*
 * Builds the town scene node by node and registers it, along with its controls and sweets, as
 * "MainScene". BuildScene lays down the UI root, cameras, spawn point, scenery, building grid,
 * navigation and pickup places, then adds the MainScene component, which the wake and the peephole
 * are given. The parts fit through shared constants: kHalfTown sizes the grid, both navigation
 * surfaces and the camera's bounds, while kFlightHeight sets the airway, the pickups and the
 * pony's flight.
 */
#include "content/world/World.h"

#include "content/kit/Daylight.h"
#include "content/kit/Layout.h"
#include "content/kit/Models.h"
#include "content/world/Controls.h"
#include "content/world/FlightWake.h"
#include "content/world/Landmarks.h"
#include "content/world/Peephole.h"
#include "content/world/Sweets.h"
#include "content/world/Valley.h"
#include "content/world/Wildflowers.h"
#include "content/world/editor/Editor.h"
#include "core/GameLayers.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TouchDispatcher.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/camera/CameraMoveZoom.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace valley;

/// A view of a point on the ground from the south.
struct Viewpoint {
    Vector3 Target;
    float Pitch;
    float FieldOfView;
    float Distance;
    float Nearest;
    float Farthest;
};

SceneNode* AddMarker(SceneNode* parent, std::string name, const Viewpoint& view) {
    SceneNode* marker = AddNode(parent, std::move(name), kZero, {view.Pitch, 0, 0});
    // Stepping back along the marker's own line of sight keeps the target in mid-view. Pitch 20
    // and distance 22 put StandardCamera about 7.5 above kSpawn and 20.7 behind it.
    marker->SetPosition(view.Target - marker->Forward() * view.Distance);
    auto* params = marker->Add<CameraParams>();
    params->FieldOfView = view.FieldOfView;
    params->MinCameraDistance = view.Nearest;
    params->MaxCameraDistance = view.Farthest;
    return marker;
}

void AddCameras() {
    SceneNode* markers = AddNode(nullptr, "CameraMarkers");
    const SceneNode* start = AddMarker(markers, "StandardCamera", {kSpawn, 20, 44, 22, 13, 33});
    AddMarker(markers, "FlyCamera", {kSpawn + kForward * 7.0f, 27, 44, 34, 20, 40});
    // The narrow field makes up for the distance: 2 * 80 * tan(6.25°) shows about 17.5 units at
    // the target, close to StandardCamera's 2 * 22 * tan(22°), about 17.8.
    AddMarker(markers, "EditorCamera", {{3, 0, 9}, 40, 12.5f, 80, 58, 125});
    AddMarker(markers, "NearCamera", {kSpawn, 12, 30, 5.6f, 3, 8});
    AddMarker(markers, "AdventureCamera", {kGate + kUp * 2.0f, 12, 40, 12, 5, 20});

    Camera* camera = AddWorldCamera(start->Position(), kSpawn, start->Get<CameraParams>()->FieldOfView);
    camera->NearClip = 2;
    camera->FarClip = 600;
    // Two pixels in 720: from the south, the whole town is in view.
    camera->DetailTolerance = 2.0f / 720;
    camera->Node()->Add<TouchCamera>();
    AllowForLongLens(camera->Node());
    auto* mover = camera->Node()->Add<CameraMoveZoom>();
    // The component from AllowForLongLens reads this ratio in its Start as a base, then rewrites
    // the field in each LateUpdate. With 80 units to the ground it becomes 55 * (1 + 40 / 40) =
    // 110.
    mover->ZoomInRatio = 55;
    mover->MoveSmoothness = 9;
    // Short of the woods at the sides, which a low camera would brush.
    constexpr float kReach = kHalfTown - 5;
    constexpr float kNorth = kHalfTown - 2;
    mover->GroundRegionPolys = {{-kReach, -kReach}, {kReach, -kReach}, {kReach, kNorth}, {-kReach, kNorth}};
}

BuildingMap* AddTownGrid(SceneNode* obstacles) {
    auto* map = AddNode(nullptr, "Building")->Add<BuildingMap>();
    map->Node()->SetLayer(kBuildLayer);
    map->XAxisUnitNumber = map->ZAxisUnitNumber = 2 * kHalfTown;
    // Puts the grid's corner half its width from the origin, so that cells of one unit fill the
    // same square as the navigation surfaces.
    map->MapOffsetPos = {-kHalfTown, -kHalfTown};
    map->ObstacleRoot = obstacles;

    AddGridOverlay(map->Node());
    return map;
}

void AddNavigation() {
    const Vector2 town(2 * kHalfTown);
    AddNode(nullptr, "Walkway")->Add<NavSurface>()->SetRectangle(town);
    auto* airway = AddNode(nullptr, "Airway", {0, kFlightHeight, 0})->Add<NavSurface>();
    airway->SetRectangle(town);
    airway->CellSize = 0.5f;
    airway->AgentRadius = 1;
}

/// Two rings over the northern town, where a flight starts, so that some are always in sight.
void AddPickupPlaces() {
    constexpr int kPlaces = 16;
    const Vector3 middle(kSpawn.x + 1, kFlightHeight, kSpawn.z - 2.5f);
    SceneNode* root = AddNode(nullptr, "_TriggerRoot");
    for (int i = 0; i < kPlaces; ++i) {
        // Odd places lie 13 out and even ones 7, in steps of 22.5 degrees; the product below
        // squeezes both rings into ovals. Place 1 ends about 4.7 sideways and 7.8 north of the
        // middle.
        const Vector3 way = FromEuler(0, 360.0f * i / kPlaces, 0) * kForward * (i % 2 ? 13.0f : 7.0f);
        AddNode(root, "Place", middle + way * Vector3(0.95f, 0, 0.65f));
    }
}

void BuildScene() {
    AddUiRoot();
    AddCameras();
    // Before the castle, which has a "PonySpawn" too: a look-up takes the first.
    AddNode(AddNode(nullptr, "PonySpawn", kSpawn, {0, 145, 0}), "Pony");

    SceneNode* art = AddNode(nullptr, "Art");
    SceneNode* obstacles = AddNode(nullptr, "Obstacles");
    AddValley(art);
    AddLandmarks(art, obstacles);
    AddWildflowers(art, AddTownGrid(obstacles));
    AddDarkMask(art);
    AddNavigation();
    AddPickupPlaces();

    auto* world = AddNode(nullptr, "MainScene")->Add<MainScene>();
    world->PonyFlyHeight = kFlightHeight;
    AddFlightWake(world);
    AddPeephole(world);
}

}  // namespace

void RegisterWorld() {
    RegisterWorldControls();
    RegisterSweets();
    Scenes::Register("MainScene", BuildScene);
}

}  // namespace fw::content
