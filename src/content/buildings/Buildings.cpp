/*
 * Registers a template and an icon for the rows of the building table. Both are lambdas that run
 * later, and both draw the model through AddBuildingModel under the row's icon name. The template
 * adds clips, a shadow and arrows, which the icon does without.
 */
#include "content/buildings/Buildings.h"

#include <fmt/core.h>

#include "content/buildings/BuildingClips.h"
#include "content/buildings/BuildingModel.h"
#include "content/kit/Icons.h"
#include "content/kit/Models.h"
#include "content/kit/Shapes.h"
#include "content/world/editor/Editor.h"
#include "core/GameLayers.h"
#include "tables/BuildingTemplate.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr float kIconSize = 128;
constexpr float kShadowStrength = 0.65f;

void Build(SceneNode& root, const BuildingTemplate& row) {
    root.SetLayer(kBuildLayer);
    // Designs are centred on the origin while the root is a corner of the plot, so the turntable
    // stands in the middle: a plot of 3 by 2 puts it at (1.5, 0, 1). Turning it keeps the building
    // over its plot.
    SceneNode* turntable = AddNode(&root, "RendererRoot", Vector3(row.X, 0, row.Z) / 2.0f);
    AddBuildingClips(*AddBuildingModel(*turntable, row.Icon));
    // Small pieces do not cover their cells, and large ones need a shadow that shows around their plot.
    const float spread = std::min(row.X, row.Z) == 1 ? -0.3f : -0.05f;
    // The name holds just the size, so plots of the same size have one shadow model. A 1 by 2 plot
    // gets a patch of 0.7 by 1.7, a 3 by 2 plot one of 2.95 by 1.95.
    AddModel(
        turntable, "Renderer_Shadow", fmt::format("BuildingShadow{}x{}", row.X, row.Z),
        [&] {
            return ShadowPatch(row.X + spread, row.Z + spread, 0.55f)
                .Paint(kWhite.WithAlpha(kShadowStrength));
        },
        "BlobShadow");
    // These hang on the root and not on the turntable, so they stay put when the building is
    // turned.
    AddCopyArrows(root, row);
}

}  // namespace

void RegisterBuildings() {
    for (const BuildingTemplate& row : BuildingTemplate::Dic()) {
        // The lambdas keep a reference to the row, so the table has to stay in place for as long
        // as templates and icons can be made.
        Resources::RegisterTemplate(row.NodeTemplatePathName, [&row](SceneNode& root) { Build(root, row); });
        // A plot at least twice as deep as wide, such as 1 by 2, is seen more from the side; a 2
        // by 3 one keeps the usual angle.
        const bool showsItsSide = row.Z >= 2 * row.X;
        RegisterIcon(row.Icon, Vector2(kIconSize),
                     [&row](SceneNode& parent) { AddBuildingModel(parent, row.Icon); },
                     {.Yaw = showsItsSide ? 56.0f : 26.0f, .Pitch = 20});
    }
}

}  // namespace fw::content
