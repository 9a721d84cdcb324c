// The hub's hilltop: the lawn, its fence, a stable, a pond and flowers all round.

#include "content/buildings/BuildingModel.h"
#include "content/buildings/parts/Grounds.h"
#include "content/hub/Meadow.h"
#include "content/kit/Architecture.h"
#include "content/kit/Models.h"
#include "content/kit/Scenery.h"
#include "content/kit/Sparkles.h"
#include "content/kit/Wind.h"
#include "engine/render/MeshRenderer.h"

namespace fw::content {
namespace {

using namespace kit;

// The brow of the hill, the stones, the bushes and the lawn's flowers are all placed from this
// line or end near it, so moving the fence means checking each of them.
constexpr float kFenceZ = 3.5f;
constexpr float kGateX = 0.75f;
constexpr float kGateWidth = 1.2f;
/// The flowers of the foreground begin here, clear of the ponies' hooves.
constexpr float kBorderZ = -0.95f;
const Vector3 kPond{4.85f, 0, 1.75f};
// A ground position: the second number is z, not height.
const Vector2 kStable{-6.15f, 2.9f};

/// Level up to the fence, and falling away behind it. It reaches further back at the sides.
float Brow(float x, float z) {
    // Straight behind the lawn's centre the edge is at z 3.6, and from 6 units to either side it
    // is at 4.9. At z 4.6 the ground has thus dropped by 0.22 in the middle, but is still level at
    // the sides.
    const float edge = kFenceZ + 0.1f + 1.3f * SmoothStep(2.5f, 6, std::abs(x - kLawnCenter.x));
    const float beyond = std::max(z - edge, 0.0f);
    // Squared, so that the slope starts from zero and no crease shows along the edge.
    return -0.22f * beyond * beyond;
}

Shape Turf() {
    const Shape sheet = Surface(26, 11, [](float u, float v) {
        const float z = Mix(-1.9f, 6.2f, v);
        // Wider towards the back, as the view is.
        const float x = kLawnCenter.x + (2 * u - 1) * Mix(5.8f, 12.0f, v);
        // The height comes from the same function that AddGarden hands to the planting, so that
        // lawn and plants agree on the ground.
        return Vector3(x, Brow(x, z), z);
    });
    return sheet.LitFrom(kUp).Paint([](const Vector3& p) {
        // A pool of sunlight where the ponies play, and deeper green around it.
        const float out = glm::length((Vector2(p.x, p.z) - kLawnCenter) / Vector2(5.2f, 2.5f));
        const Color turf =
            Mix(Mix(kGrass, kLime, 0.62f), Mix(kLeaf, kPine, 0.12f), SmoothStep(0.3f, 1.3f, out));
        return Mix(turf, MeadowColor(p, 1.3f), 0.3f);
    });
}

/// Flat stones that lead from the gate onto the lawn.
Shape GateWay() {
    const Path way = path::Smooth({{kGateX, 0, 3.5f}, {kGateX, 0, 2.6f}, {0.35f, 0, 1.8f}}, 2);
    return Many(static_cast<int>(way.size()), [&](int i) {
        // Each stone is smaller than the one before: 0.78 at the gate, then 0.73. The size would
        // fall below zero at the seventeenth, so a finer path needs a smaller step.
        const float size = 0.78f - 0.05f * i;
        const Shape stone = Slab(Puddle(size, size * 0.52f, i, 12), 0.03f, 0.012f).LitFrom(kUp, 0.5f);
        return stone.Gradient(kBiscuit, i % 2 ? kCream : kSand)
            .Move(way[i] + kRight * (i % 2 ? 0.08f : -0.08f));
    });
}

/// Along x from the origin. Its pickets are flat: they are only ever seen from the front.
Shape Pickets(float length) {
    constexpr float kSpacing = 0.2f;
    const Shape picket = Flat(outline::Arch(0.125f, 0.33f, 4)).Gradient(Lighter(kLilac, 0.45f), kSnow);
    const Shape rail = Flat(outline::Rectangle(length, 0.045f)).Paint(Lighter(kLilac, 0.3f));
    // Rounded, because a quotient such as 5.6 / 0.2 may come out just under 28 and would lose a
    // picket if cut off. The rails lie 0.02 behind the pickets. Row and rail are centred, so the
    // last move makes them start at the origin.
    return (picket.Row(static_cast<int>(std::lround(length / kSpacing)), kRight * kSpacing) +
            rail.At({{0, 0.11f, 0.02f}, {0, 0.23f, 0.02f}}))
        .Move(length / 2, 0, 0);
}

Shape Fence() {
    const Shape post = Cylinder(0.065f, 0.5f, kLow, 0.02f).Paint(kSnow) + PlumpHeart(0.22f, kRose).Up(0.58f);
    // Built around the middle of the gate and then moved to it. The left run ends at x 0.15 and
    // the right one starts at 1.35, with a post at each of these ends.
    const Shape fence = Pickets(5.6f).Move(-5.6f - kGateWidth / 2, 0, 0) +
                        Pickets(7.6f).Move(kGateWidth / 2, 0, 0) + post.Row(2, kRight * kGateWidth);
    return fence.Tint(kWhite.WithAlpha(0.5f)).Move(kGateX, 0, kFenceZ);
}

void AddPond(SceneNode* still, SceneNode* moving, Planting& planting) {
    // The bank and the water are made from this one outline, so their edges meet. The lily pads
    // float 0.03 above the water's level.
    const Outline shore = Puddle(2.7f, 2.3f, 2, 20);
    const Shape afloat = LilyPad().Scale(0.7f).Move(-0.75f, 0.03f, -0.6f) +
                         LilyPad(kClear).Scale(0.6f).Move(0.9f, 0.03f, 0.3f) +
                         LilyPad(kButter).Scale(0.6f).Move(0, 0.03f, 0);
    AddShape(still, "Shore", (Bank(shore, 0.26f) + afloat).Move(kPond));
    const auto water = MakeRef<Material>("Water");
    water->SetFloat("_RippleSize", 0.35f);
    AddMesh(still, "Pond", WaterSheet(shore).Move(kPond).ToMesh(), water);
    AddDucks(moving, kPond, 0.62f);

    // The reeds and the stone below stand on the bank, inside this circle: the first reeds are
    // about 1.38 from its centre.
    planting.KeepClear({kPond.x, kPond.z}, 1.45f);
    planting.Add(Reeds(), {kPond.x + 0.9f, kPond.z + 1.05f}, 0.9f);
    planting.Add(Reeds(), {kPond.x + 1.35f, kPond.z + 0.5f}, 0.7f, 40);
    planting.Add(Stone(1, kStone, kMedium), {kPond.x - 0.8f, kPond.z + 1.1f}, 0.7f);
}

void AddStable(SceneNode* still, Planting& planting) {
    constexpr float kScale = 0.66f;
    // Sunk until its own plot of grass lies under ours.
    const Vector3 place(kStable.x, -1.1f * kPlotHeight * kScale, kStable.y);
    Place(AddBuildingModel(*still, "BuildingAT04"), place, -28, kScale);
    // Shifted before it is turned, so that the offset of 0.5 turns with the building. The angle
    // must match the stable's. The shadow stays at lawn level and does not sink with the model.
    const Shape shadow = ShadowPatch(2.1f, 1.2f, 0.5f).Move(0, 0, 0.5f).TurnY(-28);
    AddShape(still, "StableShadow", shadow.Move(kStable.x, 0, kStable.y), "BlobShadow");
    planting.KeepClear(kStable, 1.4f);
    planting.Add(FloweringBush(kBlush, 1, kMedium), {-5.9f, 0.5f}, 0.6f);
    planting.Scatter({Tulip(kCherry), Tulip(kButter), Tulip(kRose), Lupin()}, 12,
                     Within({-5.3f, 0.4f}, 0, 0.9f), 0.8f);
}

void PlantTrees(Planting& planting) {
    // All four trees stand behind the fence, at z 4.1 to 4.4, and each has its own seed.
    planting.Add(BlossomTree(kBlush, 0, kMedium), {-4.35f, 4.1f}, 0.74f, 10);
    planting.Add(FruitTree(kCherry, 1, kMedium), {4.55f, 4.1f}, 0.72f, -10);
    planting.Add(BlossomTree(kLilac, 2, kMedium), {7.3f, 4.3f}, 0.7f);
    planting.Add(RoundTree(kGrass, 3, kMedium), {-8.9f, 4.4f}, 0.8f);
}

void PlantBorders(Planting& planting) {
    const std::array<Color, 4> blooms{kBlush, kButter, kSnow, kLilac};
    // Runs on through both loops. The five bushes leave it at 5, so another bush would change the
    // colours and places of all the clumps in front.
    int seed = 0;
    for (const float x : {-3.9f, -1.9f, 2.1f, 3.6f, 6.3f}) {
        planting.Add(FloweringBush(blooms[seed % blooms.size()], seed, 10), {x, kFenceZ - 0.2f},
                     seed % 2 ? 0.42f : 0.52f);
        ++seed;
    }
    // This strip crosses the gate, and relies on the clearing that AddGarden makes along the path.
    planting.Scatter({Tulip(kRose), Lupin(), Tulip(kButter), Daisy(), Lupin(kSky), Tulip(kCherry)}, 26,
                     kit::Between({-4.6f, kFenceZ - 0.4f}, {7, kFenceZ - 0.15f}), 0.72f);

    planting.Add(Mushroom(kCherry, kMedium), {1.25f, kBorderZ - 0.12f}, 0.6f);
    planting.Add(Mushroom(kTangerine, kMedium), {1.03f, kBorderZ - 0.2f}, 0.38f, 160);
    planting.Add(Mushroom(kViolet, kMedium), {-3.3f, kBorderZ}, 0.6f, 180);
    const std::array<Color, 5> petals{kSnow, kRose, kButter, kLilac, kSky};
    // The gaps around -3.3 and 1.1 leave room for the mushrooms.
    for (const float x : {-4.5f, -3.8f, -2.6f, -1.7f, -0.55f, 0.3f, 1.8f, 2.6f, 3.5f}) {
        const Shape clump =
            Daisy(petals[seed % petals.size()], true) +
            Daisy(petals[(seed + 2) % petals.size()], true).Scale(0.72f).TurnZ(-14).Move(0.2f, 0, -0.1f) +
            Tulip(seed % 2 ? kCherry : kRose).Scale(0.8f).TurnZ(12).Move(-0.19f, 0, 0.05f) +
            GrassTuft(kGrass, seed).Move(0, 0, 0.1f);
        // The remainder staggers the clumps in three rows, from z -1.05 to -1.25. The first has
        // seed 5 and stands at -1.25.
        planting.Add(clump, {x, kBorderZ - 0.1f * static_cast<float>(1 + seed % 3)}, 0.66f);
        ++seed;
    }
}

/// Low enough to be walked over.
void SprinkleLawn(Planting& planting) {
    const auto floret = [](const Color& color) {
        // Tilted before it is lit, so that the light from above falls on the floret as it will
        // lie.
        return Floret(0.055f, color).TurnX(62).LitFrom(kUp).Up(0.03f);
    };
    const auto posy = [&](const Color& color) {
        return floret(color) + floret(color).Scale(0.75f).Move(0.13f, 0, 0.07f);
    };
    // The area takes in parts of the path, the pond and the stable's plot, so it counts on their
    // clearings.
    const Planting::Area lawn = kit::Between({-7, kBorderZ + 0.2f}, {6.5f, kFenceZ - 0.5f});
    planting.Scatter({posy(kSnow), floret(kBlush), floret(kSnow), posy(kButter)}, 40, lawn);
    planting.Scatter({GrassTuft(kLime, 2), GrassTuft(kLime, 3)}, 40, lawn, 0.36f);
}

}  // namespace

// What stands still goes under one node, and the ducks and drifting petals under the other. The
// helpers share one planting: they add to it and mark what must stay clear.
void AddGarden(SceneNode* still, SceneNode* moving) {
    AddShape(still, "Turf", Turf() + GateWay() + Fence())->Get<MeshRenderer>()->KeepsDetail = true;
    Planting planting(Brow, 1.4f);
    // The clearings of path, pond and stable are marked before the borders and the lawn are
    // scattered.
    planting.KeepClear({{kGateX, 0, 4}, {0.35f, 0, 1.8f}}, 0.9f);
    AddPond(still, moving, planting);
    AddStable(still, planting);
    PlantTrees(planting);
    PlantBorders(planting);
    SprinkleLawn(planting);
    // Has to follow the last helper, as this is where the collected plants go into the scene.
    planting.Build(still);

    AddEffect(*AddNode(moving, "Petals", {-1, 1.5f, 2.5f}),
              {Drifting(Motif::Petal, {11, 2.2f, 3}, 4, 0.085f, {kBlush, kSnow, kRose})});
}

}  // namespace fw::content
