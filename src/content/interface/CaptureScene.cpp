/*
 * Builds the "Capture" scene, a sunny valley with a castle far off and a pony on a flowered dais
 * in front. Registration hands over only the builder. When it runs, it lays out sky, land and
 * plants, then the pony, and adds the UI root before the Capture component.
 */
#include "content/interface/Interface.h"
#include "content/kit/Architecture.h"
#include "content/kit/Daylight.h"
#include "content/kit/Layout.h"
#include "content/kit/Models.h"
#include "content/kit/Scenery.h"
#include "content/kit/Shapes.h"
#include "core/pages/Capture.h"
#include "engine/scene/Scenes.h"
#include "ponies/Player.h"

namespace fw::content {
namespace {

using namespace kit;

// Sets both the top of the dais and the height of the pony's stand, so a change here moves the two
// together.
constexpr float kDaisHeight = 0.12f;

/// A round dais under an arch of blossoms.
Shape Bower() {
    const Shape dais = Slab(outline::Scallop(1.05f, 14, 0.1f), kDaisHeight / 2, 0.03f).Paint(kRose) +
                       Cylinder(0.85f, kDaisHeight, 32, 0.03f).Paint(kCream);
    const Path arch = path::Arc(1.3f, -25, 205, 22);
    // One cluster for each point of the arch, so the path alone decides how many there are.
    // Colours come round every six: clusters 0, 6 and 12 match.
    const Shape blossoms = Many(static_cast<int>(arch.size()), [&](int i) {
        const Shape flower =
            Puffy(outline::Petal(0.1f, 0.13f, 7), 0.04f, 1).Rosette(5).Paint(kRainbow[i % 6]) +
            Sphere(0.04f, kTiny).Paint(kCream);
        const Shape leaves = Puffy(outline::Leaf(0.12f, 0.24f, 6), 0.03f, 1).Rosette(3).Paint(kLeaf);
        // The turn comes before the move, so that a cluster spins about its own middle and is not
        // swung around the arch.
        return (flower.Move(0, 0, -0.09f) + leaves.Move(0, 0, -0.04f))
            .TurnZ(47.0f * static_cast<float>(i))
            .Move(arch[i]);
    });
    return dais + (Tube(arch, 0.05f).Paint(kSnow) + blossoms).Move(0, 0.5f, 0.8f);
}

void BuildCapture() {
    AddDaylight(nullptr, Daylight::Candy());
    AddWorldCamera({0, 1.05f, -3.9f}, {0, 0.86f, 0});
    AddClouds(nullptr, {.Count = 26, .Lowest = 22, .Highest = 40, .Width = 20});
    AddSkyRainbow(nullptr, {-48, -2, 170}, 36);
    Place(AddShape(nullptr, "Castle", FairyCastle(), kBreeze), {17.5f, 1.2f, 50}, 15, 0.65f);
    AddShape(nullptr, "Ground",
             Ground({.FarRadius = 110, .Height = Valley(14, 50, 3)}) + HillRing(115, 11, kLeaf));
    AddShape(nullptr, "Bower", Bower());

    Planting planting;
    // The flower patch scattered below spans the origin, so without this circle plants could come
    // up through the dais.
    planting.KeepClear({0, 0}, 1.4f);
    planting.Add(BlossomTree(kBlush, 0, kMedium), {-5.4f, 6});
    planting.Add(BlossomTree(kLilac, 2, kMedium), {6.2f, 7});
    planting.Scatter({FloweringBush(), Bush(), FloweringBush(kButter, 1)}, 12,
                     kit::Between({-8, 5}, {8, 11}));
    planting.Scatter({FlowerPatch(0.45f, 4), FlowerPatch(0.5f, 5, 1), GrassTuft(), Mushroom()}, 36,
                     kit::Between({-4, -0.8f}, {4, 4}), 0.6f);
    planting.Build(nullptr);

    SceneNode* stand = Place(AddNode(nullptr, "PonyStand"), {0, kDaisHeight, 0}, 203, 1.2f);
    // Without a pony the rest of the scene is still built.
    if (Player* pony = Player::Create(stand)) {
        pony->DelayPlayAnimation(0, "0004_Idle", WrapMode::Loop);
    }

    AddUiRoot();
    SceneNode::Create("Capture")->Add<Capture>();
}

}  // namespace

void RegisterCaptureScene() {
    Scenes::Register("Capture", BuildCapture);
}

}  // namespace fw::content
