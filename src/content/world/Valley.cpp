#include "content/world/Valley.h"

#include "content/kit/Architecture.h"
#include "content/kit/Daylight.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Scenery.h"
#include "engine/render/Sky.h"

namespace fw::content::valley {
namespace {

using namespace kit;

/// Beyond the woods the land falls away by this much a unit. That lowers the skyline, so that cameras which
/// look down on the town still see hills and sky.
constexpr float kFall = 0.12f;
const Vector2 kWindmill{19, 37};

float BeyondTown(float x, float z) {
    return glm::length(glm::max(glm::abs(Vector2(x, z)) - Vector2(kHalfTown), Vector2(0)));
}

Color LandColor(const Vector3& at) {
    const float outside = SmoothStep(0, 7, BeyondTown(at.x, at.z));
    const Color wild = Mix(MeadowColor(at, 11), kLeaf, 0.45f - 0.3f * Noise(at / 16.0f, 4));
    return Mix(MeadowColor(at, 6), wild, outside);
}

void AddLand(SceneNode* parent) {
    const auto isBehindEveryCamera = [](const Vector3& at) { return at.z < -62; };
    const GroundPlan plan{
        .NearRadius = 30, .CellSize = 2.5f, .FarRadius = 170, .Height = HeightAt, .Colors = LandColor};
    AddShape(parent, "Ground", Ground(plan).Without(isBehindEveryCamera) + Trail(Lane(), 2.1f));
}

void AddFarView(SceneNode* parent) {
    const auto isUnseen = [](const Vector3& at) { return at.z < -20; };
    const Shape hills = HillRing(150, 14, kLeaf).Up(-17) + HillRing(200, 22, kTeal, 3).Up(-26);
    const Shape peaks = Mountain(40, 36).Move(78, 0, 215) + Mountain(30, 27, kLilac, 1).Move(118, 0, 195) +
                        Mountain(36, 31, kLilac, 2).Move(-140, 0, 185);
    AddShape(parent, "Skyline", hills.Without(isUnseen) + peaks.Up(-30));
    AddSkyRainbow(parent, {-62, -28, 225}, 38);
    AddClouds(parent, {.Count = 26, .Radius = 215, .Lowest = -6, .Highest = 9, .Width = 27});
}

void AddWindmill(SceneNode* parent) {
    const Shape body = Cone(1.5f, 4.2f, 10, 1).Stripes({kCream, kPeach}, 5) +
                       ConeRoof(1.05f, 1.5f, kCherry).Up(4.2f) +
                       Door(0.8f, 1.3f, kTeal).Move(0, 0.3f, -1.46f);
    const Shape sail = Extrude(outline::Petal(1.1f, 2.9f, 8), 0.08f).Stripes({kSnow, kRose}, 3);
    SceneNode* mill = AddShape(parent, "Windmill", body.Shaded());
    Place(mill, {kWindmill.x, HeightAt(kWindmill.x, kWindmill.y) - 0.3f, kWindmill.y}, 18, 0.95f);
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
    constexpr float kEdge = kHalfTown + 2.2f;
    Planting woods(HeightAt, 18);
    woods.KeepClear({kCastle.x, kCastle.z + 2}, 6);
    woods.KeepClear(kWindmill, 3);
    woods.KeepClear(kWindmill - Vector2(2, 7), 4);
    woods.KeepClear(Lane(), 3.5f);

    // Fine trees line the town, and plain ones stand behind them.
    const std::vector<Shape> fine{RoundTree(),          PineTree(),      RoundTree(kBlush, 2), PoplarTree(),
                                  RoundTree(kGrass, 3), PineTree(kLeaf), RoundTree(kLilac, 5)};
    const std::vector<Shape> plain{FarTree(),      FarPine(),       FarTree(kGrass),
                                   FarPine(kLeaf), FarTree(kBlush), FarPine()};
    woods.Scatter(fine, 16, Between({-kEdge, kEdge}, {kEdge, kEdge + 3}), 1.2f);
    for (const float side : {-1.0f, 1.0f}) {
        woods.Scatter(fine, 11, Between({side * kEdge, -kEdge}, {side * (kEdge + 3), kEdge}), 1.3f);
        woods.Scatter(plain, 48, Between({side * (kEdge + 4), -40}, {side * 56, 30}), 1.3f);
    }
    woods.Scatter(plain, 44, Between({-50, kEdge + 5}, {50, 44}), 1.1f);
    woods.Scatter(plain, 50, Between({-90, 48}, {90, 95}), 1.2f);

    // The south stays low, as the camera looks over it.
    woods.Scatter({Bush(), FloweringBush(), Bush(kGrass, 2), FloweringBush(kButter, 1)}, 22,
                  Between({-kEdge, -kEdge - 1.5f}, {kEdge, -kEdge + 0.6f}), 1.5f);
    woods.Scatter({FlowerPatch(0.6f, 4), Bush(), Stone(), FlowerPatch(0.5f, 3, 1), Mushroom()}, 45,
                  Between({-32, -42}, {32, -kEdge - 2}), 1.6f);
    woods.Build(parent, "Woods");
}

}  // namespace

float HeightAt(float x, float z) {
    const float beyond = BeyondTown(x, z);
    const float swell = 0.5f + 0.8f * Noise(Vector3(x, 0, z) / 17.0f, 2);
    const float northwards = SmoothStep(-kHalfTown, 0, z);
    return northwards * (2.6f * SmoothStep(5, 20, beyond) * swell - kFall * std::max(beyond - 10, 0.0f));
}

Path Lane() {
    Path course = path::Smooth({kGate + kForward * 2.0f,
                                kSpawn,
                                {-3.5f, 0, 6},
                                {-0.5f, 0, -2},
                                {-4.5f, 0, -12},
                                {-1, 0, -24},
                                {-5, 0, -38},
                                {0, 0, -58}},
                               5);
    for (Vector3& point : course) point.y = 0.004f;
    return course;
}

void AddValley(SceneNode* parent) {
    AddDaylight(parent, {.HazeRange = {40, 330}, .HazeStrength = 0.8f})->Get<Sky>()->Dip = 8;
    AddLand(parent);
    AddFarView(parent);
    AddWoods(parent);
    AddWindmill(parent);
    AddAirBalloon(parent, {-27, 4, 58}, kRose, 0);
    AddAirBalloon(parent, {15, 3, 84}, kTangerine, 0.4f);
}

}  // namespace fw::content::valley
