/*
 * Builds everything around the town, from the turf to the skyline. HeightAt is the common ground:
 * the land, the woods and the windmill all take their heights from it, so a change there moves
 * them together. BeyondTown measures how far a point lies outside the level square and drives both
 * the land's height and its colour. Lane gives one course to the strip, to its stones and to the
 * clearing in the woods, so these stay in line.
 */
#include "content/world/Valley.h"

#include <fmt/format.h>

#include "content/kit/Architecture.h"
#include "content/kit/Daylight.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Scenery.h"
#include "content/kit/layout/Svg.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"

namespace fw::content::valley {
namespace {

using namespace kit;

/// Beyond the woods the land falls away by this much a unit. That lowers the skyline, so that cameras which
/// look down on the town still see hills and sky.
constexpr float kFall = 0.12f;
/// How far one repeat of the turf's picture reaches.
constexpr float kTurfSize = 13;
const Vector2 kWindmill{-5, 35};

// The distance to the town's square, and 0 inside it. The point (30, 27) is 6 and 3 past the
// edges, which gives about 6.7.
float BeyondTown(float x, float z) {
    return glm::length(glm::max(glm::abs(Vector2(x, z)) - Vector2(kHalfTown), Vector2(0)));
}

Color LandColor(const Vector3& at) {
    // The meadow turns wild over the first 7 units outside, the same stretch on which HeightAt
    // keeps the land level.
    const float outside = SmoothStep(0, 7, BeyondTown(at.x, at.z));
    const Color wild = Mix(MeadowColor(at, 11), kLeaf, 0.45f - 0.3f * Noise(at / 16.0f, 4));
    return Mix(MeadowColor(at, 6), wild, outside);
}

/// Dapples and blades of darker green, which the land's own colours are multiplied by.
Ref<Material> TurfLook() {
    constexpr float kSize = 512;
    const Color dapple = Color::Hex(0xEAF8F0);
    const Color blade = Color::Hex(0xC6E8D8);
    Svg turf{Vector2(kSize)};
    turf.Box({0, 0}, Vector2(kSize), 0, Svg::Fill(kWhite));
    // The fixed seed gives the same turf on every run. Adding or removing a draw changes all marks
    // after it.
    RandomStream chance(3);
    // Marks keep off the edges, so that the picture repeats without a seam.
    const auto spot = [&](float margin) {
        // Braces draw x before y. Parentheses would leave the order to the compiler, and the
        // picture with it.
        return Vector2{chance.Range(margin, kSize - margin), chance.Range(margin, kSize - margin)};
    };
    for (int i = 0; i < 26; ++i) {
        // A dapple lies up to 15 from the spot and has a radius of up to 11, together just the
        // margin of 26. Enlarge one and the margin must grow too.
        const Vector2 at = spot(26);
        for (int leaf = 0; leaf < 3; ++leaf) {
            const Vector2 offset = chance.InsideUnitCircle() * 15.0f;
            turf.Circle(at + offset, chance.Range(5.0f, 11.0f), Svg::Fill(dapple));
        }
    }
    for (int i = 0; i < 30; ++i) {
        // The three blades run 9 to either side of the spot and 17 up, within the margin of 18.
        const Vector2 at = spot(18);
        turf.Path(fmt::format("M{} {}m-4 0l-5-11m9 10v-16m4 17l5-11", at.x, at.y),
                  Svg::NoFill() + Svg::Stroke(blade, 3));
    }
    auto look = MakeRef<Material>("Lit");
    look->SetMainTexture(MakeRef<Texture>(Image::FromSvg(turf.Text()).value(),
                                          TextureOptions{.Wrap = TextureWrap::Repeat, .Mipmaps = true}));
    return look;
}

/// Flat stones, set here and there into the lane.
Shape Cobbles() {
    const Path lane = Lane();
    RandomStream chance(5);
    // Stone i lies somewhere between the points 2i and 2i + 1, so half as many stones as points
    // keeps both indices in range, also when the number of points is odd.
    return Many(static_cast<int>(lane.size()) / 2, [&](int i) {
        // The stones go to alternate sides of the middle. They lie at 0.0035, above the lane's
        // 0.002 and below the square's paving, which starts at 0.005.
        const Vector3 at =
            Mix(lane[2 * i], lane[2 * i + 1], chance.Value()) + Vector3(i % 2 ? 0.35f : -0.35f, 0.0015f, 0);
        const Shape stone = Disc(chance.Range(0.2f, 0.3f), kLow).Paint(Mix(kSand, kBiscuit, 0.5f));
        return (stone + stone.Scale(0.55f).Move(i % 2 ? -0.5f : 0.5f, 0, 0.3f)).Move(at);
    });
}

void AddLand(SceneNode* parent) {
    const auto isBehindEveryCamera = [](const Vector3& at) { return at.z < -62; };
    const GroundPlan plan{
        .NearRadius = 30, .CellSize = 3, .FarRadius = 170, .Height = HeightAt, .Colors = LandColor};
    MeshData land = Ground(plan).Without(isBehindEveryCamera).Data();
    // The picture's coordinates are made anew from the world position, one for each vertex. This
    // has to follow the cut, which changes the list of vertices. They run far past 1, as x = 26
    // gives 2, so the texture must repeat.
    land.Uvs.clear();
    for (const Vector3& at : land.Positions) land.Uvs.push_back(Vector2(at.x, at.z) / kTurfSize);
    // Their detail is in their paint, which fewer triangles would lose.
    for (const SceneNode* flat : {AddMesh(parent, "Ground", MakeRef<Mesh>(std::move(land)), TurfLook()),
                                  AddShape(parent, "Lane", Trail(Lane(), 2.1f) + Cobbles())}) {
        flat->Get<MeshRenderer>()->KeepsDetail = true;
    }
}

void AddFarView(SceneNode* parent) {
    const auto isUnseen = [](const Vector3& at) { return at.z < -20; };
    const Shape hills = HillRing(150, 14, kLeaf).Up(-17) + HillRing(200, 22, kTeal, 3).Up(-26);
    const Shape peaks = Mountain(40, 36).Move(-78, 0, 215) + Mountain(30, 27, kLilac, 1).Move(-118, 0, 195) +
                        Mountain(36, 31, kLilac, 2).Move(165, 0, 165);
    // The hills are rings round the whole valley, so their southern part is cut away. The peaks
    // stand far to the north and need no cut.
    AddShape(parent, "Skyline", hills.Without(isUnseen) + peaks.Up(-30));
    AddSkyRainbow(parent, {92, -32, 225}, 48);
    AddClouds(parent, {.Count = 18, .Radius = 215, .Lowest = -6, .Highest = 9, .Width = 27});
}

void AddWindmill(SceneNode* parent) {
    const Shape body = Cone(1.5f, 4.2f, 10, 1).Gradient(kPeach, kButter) +
                       ConeRoof(1.05f, 1.5f, kCherry).Up(4.2f) +
                       Door(0.8f, 1.3f, kTeal).Move(0, 0.3f, -1.46f);
    // Modelled upwards from the hub at the origin, as both the rosette and the spin turn about
    // that point.
    const Shape sail =
        Extrude(outline::Rectangle(0.75f, 1.9f, 0.15f, 1), 0.06f).Paint(kSnow).Move(0.3f, 1.65f, 0) +
        Box({0.14f, 2.7f, 0.14f}).Paint(kCocoa);
    SceneNode* mill = AddShape(parent, "Windmill", body.Shaded());
    // Sunk by 0.15, so that the sloping ground shows no gap under the base. The second number of
    // kWindmill is the world's z.
    Place(mill, {kWindmill.x, HeightAt(kWindmill.x, kWindmill.y) - 0.15f, kWindmill.y}, -14, 0.85f);
    // The sails are a child of the mill and so share its turn and scale. They sit 1.5 in front of
    // its middle, on the side that the cameras see.
    SceneNode* sails = AddShape(mill, "Sails", sail.Rosette(4) + Knob(0.28f));
    Spin(Place(sails, {0, 3.9f, -1.5f}), 28, kForward);
}

void AddAirBalloon(SceneNode* parent, const Vector3& at, const Color& color, float phase) {
    const Shape canopy = Lathe(outline::Smooth({{0.35f, 0}, {1.25f, 1.4f}, {1.3f, 2.4f}, {0, 3.3f}}, 2))
                             .Wedges({color, kSnow}, 12);
    const Shape basket = Cone(0.26f, 0.38f, 6, 0.34f).Paint(kBiscuit).Up(-0.9f) +
                         Rod({0, -0.55f, 0}, {0, 0.05f, 0}, 0.03f, 3).Paint(kCocoa).Ring(3, 0.3f);
    Bob(Place(AddShape(parent, "Balloon", canopy + basket), at), 0.6f, 9, phase);
}

void AddWoods(SceneNode* parent) {
    // The belt of trees begins at 26.2, a little outside the ground that can be built on.
    constexpr float kEdge = kHalfTown + 2.2f;
    Planting woods(HeightAt, 18);
    // The clearings come before the first Scatter, so that all the planting below can heed them.
    woods.KeepClear({kCastle.x, kCastle.z}, 5.5f);
    woods.KeepClear(kWindmill, 3);
    // A second clearing around (-5, 28) opens the view from the town to the windmill, which trees
    // there would hide.
    woods.KeepClear(kWindmill - Vector2(0, 7), 3);
    woods.KeepClear(Lane(), 3.5f);

    // Fine trees line the town, and ever plainer ones stand behind them.
    const std::vector<Shape> fine{RoundTree(),          PineTree(),      RoundTree(kBlush, 2), PoplarTree(),
                                  RoundTree(kGrass, 3), PineTree(kLeaf), RoundTree(kLilac, 5)};
    const std::vector<Shape> plain{FarTree(),      FarPine(),       FarTree(kGrass),
                                   FarPine(kLeaf), FarTree(kBlush), FarPine()};
    // The editor and the flier look down on the next rows.
    const std::vector<Shape> middling{PineTree(kPine, 6), PoplarTree(kLeaf, 6), PineTree(kLeaf, 6),
                                      PoplarTree(kBlush, 6), PoplarTree(kGrass, 6)};
    woods.Scatter(fine, 11, Between({-kEdge, kEdge}, {kEdge, kEdge + 3}), 1.2f);
    for (const float side : {-1.0f, 1.0f}) {
        // For side -1 the corners come with the larger x first, -26.2 and then -29.2, so Between
        // has to accept them in either order.
        woods.Scatter(fine, 8, Between({side * kEdge, -kEdge}, {side * (kEdge + 3), kEdge}), 1.3f);
        woods.Scatter(middling, 22, Between({side * (kEdge + 2), -30}, {side * 46, 28}), 1.35f);
        woods.Scatter({Bush(), Bush(kBlush, 1)}, 6,
                      Between({side * (kEdge - 1), -kEdge}, {side * kEdge, kEdge - 8}), 1.4f);
    }
    woods.Scatter(middling, 30, Between({-50, kEdge + 5}, {50, 44}), 1.1f);
    woods.Scatter(plain, 28, Between({-90, 48}, {90, 95}), 1.2f);

    // The south stays low, as the camera looks over it.
    woods.Scatter({Bush(), Bush(kBlush, 1), Bush(kPine, 2), Bush(kLilac, 3)}, 15,
                  Between({-kEdge, -kEdge - 0.5f}, {kEdge, -kEdge + 0.6f}), 1.7f);
    woods.Scatter({Stone(), Daisy(), Tulip(), Daisy(kButter), Mushroom(), Tulip(kViolet)}, 30,
                  Between({-30, -37}, {30, -kEdge - 1}), 1.8f);
    woods.Build(parent, "Woods");
}

}  // namespace

// Hills rise from 7 to 22 units outside the town, while a steady fall begins at 10 and goes on
// beyond them. At (0, 40) the distance is 16: the rise is 2.6 * 0.648 = 1.68 times the swell, and
// the fall is 0.12 * 6 = 0.72, so a swell of 1 gives 0.96. `northwards` fades all this out towards
// the south, and from z = -24 down the land is level.
float HeightAt(float x, float z) {
    const float beyond = BeyondTown(x, z);
    const float swell = 0.5f + 0.8f * Noise(Vector3(x, 0, z) / 17.0f, 2);
    const float northwards = SmoothStep(-kHalfTown, 0, z);
    return northwards * (2.6f * SmoothStep(7, 22, beyond) * swell - kFall * std::max(beyond - 10, 0.0f));
}

Path Lane() {
    Path course = path::Smooth({kGate + kForward * 2.0f,
                                kGate - Vector3(0.8f, 0, 2.4f),
                                {3, 0, 17.5f},
                                kSpawn,
                                {-3.6f, 0, 7},
                                {-1.6f, 0, 1.5f},
                                {-1, 0, -4},
                                {-4.5f, 0, -13},
                                {-1, 0, -24},
                                {-5, 0, -38},
                                {0, 0, -52}},
                               10);
    // One height suits the whole course, because the ground under it is level: the northern end at
    // z = 26.2 is still short of the hills, and the south has none. The small lift keeps the lane
    // from flickering against the turf.
    for (Vector3& point : course) point.y = 0.002f;
    return course;
}

void AddValley(SceneNode* parent) {
    AddDaylight(parent, {.HazeRange = {55, 330}, .HazeStrength = 0.8f})->Get<Sky>()->Dip = 8;
    // The house lilac would turn grey on so much green.
    ShaderGlobals::SetColor("_ShadowColor", Color::Hex(0xC4CEF4));
    AddLand(parent);
    AddFarView(parent);
    AddWoods(parent);
    AddWindmill(parent);
    AddAirBalloon(parent, {-30, 4, 58}, kRose, 0);
    // The other phase keeps the two balloons from rising and sinking together.
    AddAirBalloon(parent, {58, 3, 84}, kTangerine, 0.4f);
}

}  // namespace fw::content::valley
