#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Shapes.h"
#include "content/world/editor/Editor.h"
#include "core/GameLayers.h"
#include "core/widgets/WidgetEventDelegate.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "tables/BuildingTemplate.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"

namespace fw::content {
namespace {

using namespace kit;

/// The touch surface reaches this many times as far as the grid.
constexpr float kGroundReach = 8;
constexpr float kDuskSide = 400;
/// From the side of a building's square to the middle of an arrow, and an arrow's touch box.
constexpr float kArrowGap = 1.45f;
constexpr Vector3 kArrowTouchBox{2.3f, 0.6f, 2.3f};

/// In the xy plane, with texture coordinates from 0 to 1.
Shape UnitSquare() {
    return Surface(1, 1, [](float u, float v) { return Vector3(u - 0.5f, v - 0.5f, 0); });
}

/// A golden biscuit with a plus on it, which lies on the ground and points to +z.
Shape CopyArrow() {
    const Outline arrow = outline::Rounded({{0, 1},
                                            {-1, -0.02f},
                                            {-0.48f, -0.02f},
                                            {-0.48f, -0.75f},
                                            {0.48f, -0.75f},
                                            {0.48f, -0.02f},
                                            {1, -0.02f}},
                                           0.16f);
    const Shape bar = Extrude(outline::Rectangle(0.66f, 0.2f, 0.09f), 0.1f).Paint(kSnow);
    const Shape biscuit = Extrude(outline::Inset(arrow, -0.09f), 0.14f).Paint(kPlum) +
                          Extrude(arrow, 0.22f, 0.07f).Gradient(kTangerine, kGold).Move(0, 0, -0.1f) +
                          (bar + bar.TurnZ(90)).Move(0, 0.12f, -0.22f);
    return biscuit.TurnX(90).Up(0.15f);
}

}  // namespace

void RegisterSiteMarks() {
    Resources::RegisterTemplate(BuildingUnit::kMarkerTemplate, [](SceneNode& root) {
        auto* marker = root.Add<MeshRenderer>();
        marker->SetMesh(SharedMesh("Editor/Cell", [] { return UnitSquare().Move(0.5f, 0.5f, 0).TurnX(90); }));
        marker->SetMaterial(SharedLook("Editor/Cell"));
    });
    Resources::RegisterTemplate(BuildingMap::kNavObstacleTemplate,
                                [](SceneNode& root) { root.Add<NavObstacle>(); });
}

void AddGridOverlay(SceneNode* buildingMap) {
    SceneNode* overlay =
        AddMesh(buildingMap, "GridShower", UnitSquare().ToMesh(), MakeRef<Material>("Editor/Grid"));
    overlay->SetLayer(kGroundLayer);
    overlay->Add<BoxCollider>()->SetSize({kGroundReach, kGroundReach, 0});
    overlay->Add<WidgetEventDelegate>();
}

void AddDarkMask(SceneNode* art) {
    // The shader fills the screen; the mesh is only large so that it is never culled.
    AddMesh(art, "DarkMask", UnitSquare().Scale(kDuskSide).TurnX(90).ToMesh(),
            MakeRef<Material>("Editor/Dusk", kClear));
}

void AddCopyArrows(SceneNode& root, const BuildingTemplate& building) {
    if (!building.CanCopy) return;
    const float half = Footprint::SquareSide(building) / 2.0f;
    SceneNode* tips = AddNode(&root, "CopyTip", {half, 0, half});
    tips->SetActive(false);
    float heading = 0;
    for (const char* name : {"tipUp", "tipRight", "tipDown", "tipLeft"}) {
        SceneNode* tip = AddNode(tips, name, FromEuler(0, heading, 0) * kForward * (half + kArrowGap));
        tip->Add<BoxCollider>()->SetSize(kArrowTouchBox);
        SceneNode* arrow = AddModel(tip, "Arrow", "Editor/CopyArrow", CopyArrow, "Editor/Arrow");
        Pulse(Place(arrow, kZero, heading), 0.07f, 0.9f);
        heading += 90;
    }
}

}  // namespace fw::content
