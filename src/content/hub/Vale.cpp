// What the hub's hilltop looks out on: round hills, the castle, a windmill, mountains and the sky.

#include "content/buildings/BuildingModel.h"
#include "content/hub/Meadow.h"
#include "content/kit/Architecture.h"
#include "content/kit/Daylight.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Scenery.h"
#include "content/kit/Wind.h"
#include "engine/render/MeshRenderer.h"

namespace fw::content {
namespace {

using namespace kit;

/// The camera looks down on the ponies. The vale tips away by this many degrees, to keep the sky in view.
constexpr float kTilt = 9;
const Vector3 kValePlace{0, -5.5f, 0};
// Lower than the plain that Hills lays at -2.5, so that the hills' rims stay buried.
constexpr float kHillFoot = -6;

/// A hill, of which only the side towards the camera is built.
struct Knoll {
    // An x and a z in the vale's own tilted space, so its y member is a depth and not a height.
    Vector2 Center;
    float Radius;
    float Top;
    Color Turf;

    // Falls with the square of the distance. On the castle hill, 13.5 out is half the radius, so
    // the height is 3.2 - 9.2 * 0.25 = 0.9. Past the rim the clamp keeps it at the foot.
    float HeightAt(const Vector2& spot) const {
        const float out = std::min(glm::distance(spot, Center) / Radius, 1.0f);
        return Mix(Top, kHillFoot, out * out);
    }

    // The slope, the flower rows, the path and the buildings all take their heights from here, so
    // a change to the curve moves them together.
    Vector3 Point(const Vector2& spot, float lift = 0) const {
        return {spot.x, HeightAt(spot) + lift, spot.y};
    }

    Shape Model() const {
        const Shape slope = Surface(14, 5, [&](float u, float v) {
            // A bearing of 0 points along -z, to the camera. Going 125 degrees to each side leaves
            // out the 110 at the back, which the hill itself hides.
            const float angle = Radians(Mix(-125.0f, 125.0f, u));
            // v runs from the rim to the top. The extra 0.01 keeps the last ring from closing to a
            // point, where the quads would have an edge of no length.
            return Point(Center + Vector2(std::sin(angle), -std::cos(angle)) * (Radius * (1 - v) + 0.01f));
        });
        return slope.LitFrom(kUp, 0.6f).Gradient(Mix(Turf, kPine, 0.75f), Mix(Turf, kLime, 0.45f));
    }

    /// Rows of flowers that run down its front, between two bearings in degrees.
    Shape Field(float from, float to, const std::vector<Color>& rows) const {
        const float step = (to - from) / static_cast<float>(rows.size());
        return Many(static_cast<int>(rows.size()), [&](int row) {
            // The rows start at 0.85 of the radius, where the mill hill is at 4.2 - 10.2 * 0.7225
            // = -3.17. That is under the plain, so their lower ends do not show.
            const Shape strip = Surface(1, 5, [&](float u, float v) {
                // Each strip fills the middle 0.76 of its step and leaves turf between. The mill
                // hill's 112 degrees over 7 rows give steps of 16, so its first strip runs from
                // -48.1 to -35.9.
                const float angle = Radians(from + step * (row + 0.12f + 0.76f * u));
                return Point(
                    Center + Vector2(std::sin(angle), -std::cos(angle)) * Radius * Mix(0.85f, 0.24f, v),
                    0.12f);
            });
            return strip.LitFrom(kUp).Paint(rows[row]);
        });
    }
};

const Knoll kCastleHill{{15, 98}, 27, 3.2f, kGrass};
const Knoll kMillHill{{-23, 90}, 22, 4.2f, kGrass};
const Knoll kTulipHill{{36, 80}, 20, 3.3f, kGrass};
// Holds copies, so the three named hills must be defined above it. A hill added here gets its
// model, its trees and its part in HeightOfVale without further changes.
const std::array kKnolls{kCastleHill,
                         kMillHill,
                         kTulipHill,
                         Knoll{{-52, 84}, 24, 4, kLeaf},
                         Knoll{{66, 92}, 26, 5, kLeaf},
                         Knoll{{-4, 125}, 30, 4.4f, kLeaf},
                         Knoll{{-58, 135}, 40, 8, kLeaf},
                         Knoll{{52, 135}, 38, 7.5f, kLeaf},
                         Knoll{{-110, 125}, 42, 7, kLeaf},
                         Knoll{{108, 130}, 42, 8, kLeaf}};

// Where hills overlap, the highest is the one that shows. Off all hills this gives -6, which is
// beneath the plain, so nothing should be planted there by this height.
float HeightOfVale(float x, float z) {
    float height = kHillFoot;
    for (const Knoll& knoll : kKnolls) height = std::max(height, knoll.HeightAt({x, z}));
    return height;
}

Shape Hills() {
    // The plain cuts each hill off before its rim: the castle hill meets it where 3.2 - 9.2 * t *
    // t = -2.5, about 0.79 of the radius out.
    Shape hills = Flat(outline::Rectangle(420, 150)).TurnX(90).Move(0, -2.5f, 135).Paint(kLeaf);
    for (const Knoll& knoll : kKnolls) hills += knoll.Model();
    return hills + kMillHill.Field(-50, 62, {kLilac, kBlush, kLilac, kButter, kLilac, kBlush, kLilac}) +
           kTulipHill.Field(-85, 20, {kRose, kButter, kPeach, kSnow, kRose, kButter, kPeach});
}

Shape Skyline() {
    const Shape ranges = HillRing(190, 12, kTeal, 3).Keep({0, 0, 110}, kForward);
    return ranges + Mountain(34, 31, kViolet).Move(84, 0, 225) +
           Mountain(26, 22, kViolet, 1).Move(118, 0, 215) + Mountain(30, 25, kViolet, 2).Move(-104, 0, 220) +
           Mountain(22, 18, kViolet, 3).Move(-134, 0, 212);
}

Path CastleWay() {
    Path way = path::Smooth({{3, 0, 72}, {6, 0, 78}, {13.5f, 0, 81}, {10.5f, 0, 86}, {14.5f, 0, 93}}, 4);
    // Heights are set after the smoothing, so that the points it adds follow the slope too. The
    // first point is 28.6 from the middle of a hill of radius 27, so it lands at -5.7 and the path
    // comes up out of the plain.
    for (Vector3& point : way) point = kCastleHill.Point({point.x, point.z}, 0.3f);
    return way;
}

void AddWoods(SceneNode* vale) {
    Planting woods(HeightOfVale, 40);
    woods.KeepClear(CastleWay(), 5);
    woods.KeepClear(kCastleHill.Center - Vector2(0, 3), 8.5f);
    // Straight ahead, the mill hill's rows lie 5.3 to 18.7 from its middle. This circle clears
    // from 2 behind the middle to 24 in front.
    for (const Knoll& fields : {kMillHill, kTulipHill}) woods.KeepClear(fields.Center - Vector2(0, 11), 13);
    const std::vector kinds{FarTree(),       FarTree(kBlush), FarPine(),
                            FarTree(kGrass), FarTree(kLilac), FarPine()};
    for (const Knoll& knoll : kKnolls) {
        // Shifted 0.2 of the radius forwards and reaching 0.55, so no tree is more than 0.75 out.
        // Even the lowest hill is at 3.2 - 9.2 * 0.5625 = -1.98 there, still above the plain.
        woods.Scatter(kinds, 8,
                      Within(knoll.Center - Vector2(0, knoll.Radius * 0.2f), 0, knoll.Radius * 0.55f), 0.95f);
    }
    // These are as plain as a tree can be already.
    for (MeshRenderer* plot : woods.Build(vale, "Woods")->GetAllInChildren<MeshRenderer>())
        plot->KeepsDetail = true;
}

Shape HotAirBalloon() {
    const Outline profile =
        outline::Smooth({{0.3f, 0}, {0.85f, 0.75f}, {1.05f, 1.4f}, {0.75f, 2.05f}, {0, 2.35f}}, 2);
    const Shape ropes = Rod({0.2f, -0.45f, 0}, {0.3f, 0.02f, 0}, 0.025f, 3).Paint(kCocoa).MirrorX();
    return Lathe(profile).Wedges({kRose, kButter, kBerry, kSnow}, 12).Tint(kWhite.WithAlpha(0.6f)) + ropes +
           Cone(0.2f, 0.32f, 6, 0.27f).Paint(kBiscuit).Up(-0.75f);
}

void AddHeavens(SceneNode* vale) {
    AddDaylight(vale, {.Zenith = Color::Hex(0x3F9BF2),
                       .Middle = Color::Hex(0x7CC6FC),
                       .Horizon = Color::Hex(0xF3EEFB),
                       .HazeRange = {88, 470},
                       .HazeStrength = 0.9f});
    AddSkyRainbow(vale, {-6, -10, 178}, 39);

    // The clouds hang at z = 240, well inside the haze's range, and would fade like the hills
    // without a clear haze colour of their own.
    const auto unhazed = MakeRef<Material>("Lit");
    unhazed->SetColor("_HazeColor", kClear);
    constexpr float kSpan = 250;
    // Where each starts, how high it flies and its size.
    const std::array<Vector3, 7> clouds{{{-205, 30, 6},
                                         {-140, 44, 7},
                                         {-78, 36, 6},
                                         {46, 36, 4.5f},
                                         {98, 48, 7},
                                         {150, 31, 5},
                                         {215, 45, 6}}};
    for (int seed = 0; const Vector3& cloud : clouds) {
        const Shape front = Cloud(seed++, 10).Without([](const Vector3& p) { return p.z > 0.2f; });
        SceneNode* node =
            Place(AddMesh(vale, "Cloud", front.ToMesh(), unhazed), {cloud.x, cloud.y, 240}, 0, cloud.z);
        // Larger clouds go faster, 1.12 for size 7 against 0.72 for size 4.5. All are at one
        // depth, so this makes the large ones seem nearer.
        Drift(node, 0.16f * cloud.z, -kSpan, kSpan);
    }

    // Drift and Bob both move their node, so the flight has the outer one and the bobbing the
    // inner.
    SceneNode* flight = Drift(AddNode(vale, "Balloon", {-36, 16, 110}), 0.4f, -120, 120);
    Bob(Sway(Place(AddShape(flight, "Model", HotAirBalloon()), kZero, 0, 2.3f), 3, 5), 0.7f, 9);
}

}  // namespace

void AddVale(SceneNode* still, SceneNode* moving) {
    SceneNode* vale = AddNode(still, "Vale", kValePlace, {kTilt, 0, 0});
    AddShape(vale, "Hills", Hills() + Skyline() + Trail(CastleWay(), 2.2f))
        ->Get<MeshRenderer>()
        ->KeepsDetail = true;
    // Sunk by 0.6 because the ground falls away around the top: it is that much lower about 6.9
    // out.
    Place(AddShape(vale, "Castle", FairyCastle(), kBreeze), kCastleHill.Point(kCastleHill.Center, -0.6f), 8,
          1.22f);
    AddWoods(vale);

    Place(AddBuildingModel(*vale, "BuildingAT07"), kMillHill.Point(kMillHill.Center, -0.25f), -25, 1.8f);
    // Kept off `still`, since AddMeadow drops faces there by where they point at the start, and
    // these shapes move later. The place and tilt must match the vale's, to keep sky and hills
    // aligned.
    AddHeavens(AddNode(moving, "Heavens", kValePlace, {kTilt, 0, 0}));
}

}  // namespace fw::content
