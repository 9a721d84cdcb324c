#include "content/buildings/Buildings.h"

#include <fmt/core.h>

#include "content/buildings/BuildingClips.h"
#include "content/buildings/BuildingModel.h"
#include "content/kit/Icons.h"
#include "content/kit/Models.h"
#include "content/kit/Shapes.h"
#include "core/GameLayers.h"
#include "engine/physics/Collider.h"
#include "tables/BuildingTemplate.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr float kIconSize = 128;
/// From the edge of the footprint's square to the middle of a copy arrow.
constexpr float kArrowGap = 0.85f;

/// Lies flat and points to +z.
Shape CopyArrow() {
    const Outline arrow = outline::Rounded({{0, 0.55f},
                                            {-0.55f, -0.05f},
                                            {-0.22f, -0.05f},
                                            {-0.22f, -0.48f},
                                            {0.22f, -0.48f},
                                            {0.22f, -0.05f},
                                            {0.55f, -0.05f}},
                                           0.12f);
    return Slab(outline::Inset(arrow, -0.07f), 0.1f, 0.03f).Paint(kSnow) +
           Slab(arrow, 0.17f, 0.04f).Gradient(kTangerine, kButter, kForward);
}

void AddCopyArrows(SceneNode& root, const BuildingTemplate& row) {
    // A copy goes one side of this square away, whichever way the building is turned.
    const float half = std::max(row.X, row.Z) / 2.0f;
    SceneNode* arrows = AddNode(&root, "CopyTip", {half, 0.25f, half});
    arrows->SetActive(false);
    for (const auto& [name, turn] :
         {std::pair{"tipLeft", -90.0f}, {"tipDown", 180.0f}, {"tipRight", 90.0f}, {"tipUp", 0.0f}}) {
        // Only the look is turned: the touch box must keep to the world's axes when it is pulled to the
        // camera.
        SceneNode* arrow = AddNode(arrows, name, FromEuler(0, turn, 0) * kForward * (half + kArrowGap));
        arrow->Add<BoxCollider>()->SetSize({1.2f, 0.3f, 1.2f});
        Place(AddModel(arrow, "Arrow", "CopyArrow", CopyArrow), kZero, turn);
    }
}

void Build(SceneNode& root, const BuildingTemplate& row) {
    root.SetLayer(kBuildLayer);
    SceneNode* turntable = AddNode(&root, "RendererRoot", Vector3(row.X, 0, row.Z) / 2.0f);
    AddBuildingClips(*AddBuildingModel(*turntable, row.Icon));
    // Small pieces do not cover their cells, and large ones need a shadow that shows around their plot.
    const float spread = std::min(row.X, row.Z) == 1 ? -0.2f : 0.1f;
    AddModel(
        turntable, "Renderer_Shadow", fmt::format("BuildingShadow{}x{}", row.X, row.Z),
        [&] { return ShadowPatch(row.X + spread, row.Z + spread, 0.5f); }, "BlobShadow");
    if (row.CanCopy) AddCopyArrows(root, row);
}

}  // namespace

void RegisterBuildings() {
    for (const BuildingTemplate& row : BuildingTemplate::Dic()) {
        Resources::RegisterTemplate(row.NodeTemplatePathName, [&row](SceneNode& root) { Build(root, row); });
        const bool showsItsSide = row.Z >= 2 * row.X;
        RegisterIcon(row.Icon, Vector2(kIconSize),
                     [&row](SceneNode& parent) { AddBuildingModel(parent, row.Icon); },
                     {.Yaw = showsItsSide ? 56.0f : 26.0f, .Pitch = 20});
    }
}

}  // namespace fw::content
