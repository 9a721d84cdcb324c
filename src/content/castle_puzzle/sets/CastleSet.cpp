// The castle from outside, on a rosy afternoon: a moat, a bridge and the great door.

#include "content/castle_puzzle/props/Treasure.h"
#include "content/castle_puzzle/sets/Sets.h"
#include "content/kit/Architecture.h"
#include "content/kit/Scenery.h"
#include "content/kit/Sparkles.h"

namespace fw::content::castle {
namespace {

// Shared by the hallway, the gatehouse's arch and the leaves, so that they fit one another. The
// door's top is a half circle over the full width: the curve has a radius of 1.25 and springs at
// 3.1 - 1.25 = 1.85 above the sill.
constexpr float kDoorWidth = 2.5f;
constexpr float kDoorHeight = 3.1f;
/// The middle of the door's sill.
const Vector3 kDoorPlace{0, 0.24f, -1};
// The bank, the pond life, the bridge and the water are each built about the moat's own middle and
// moved here, so this one place shifts them together. The road and the lamps have places of their
// own and would not follow.
const Vector3 kMoatPlace{0, 0, -3.7f};
const Vector3 kHallPlace{42, 0, -6};

// The valley's height, faded out around the artifact hall: up to 11 from the hall's place the
// ground lies at 0, and from 20 on the valley has its full height. The terrace, which stands at y
// 0, needs that flat spot. Both the ground and the planting go by this function, so plants stand
// on the land that is drawn. The valley is made once, at the first call.
float Land(float x, float z) {
    static const Relief kValley = Valley(17, 60, 5.5f, 2);
    return kValley(x, z) * SmoothStep(11, 20, glm::distance(Vector3(x, 0, z), kHallPlace));
}

// The bank and the water sheet both take this outline, so the water keeps filling its bank when
// the numbers change.
Outline Moat() {
    return Puddle(21, 2.9f, 3, 44);
}

// Drawn as the trail and also kept clear of plants. It ends at z -5.2, half a unit past the
// bridge's near end at -3.7 - 2 = -5.7, so that no gap shows between them.
Path Road() {
    return path::Smooth({{1.2f, 0.01f, -13}, {0.7f, 0.01f, -9}, {0, 0.01f, -6.5f}, {0, 0.01f, -5.2f}}, 4);
}

// Built along z about its own middle, rising in half a sine wave. The deck function gives the
// curve to planks, posts and rail alike, so a change of its shape carries all three along.
Shape Bridge() {
    constexpr float kLength = 4;
    constexpr int kPlanks = 10;
    // Takes a share of the length from 0 to 1. The ends lie at height 0.04 and z -2 and 2; the
    // middle, at share 0.5, lies at 0.04 + 0.28 = 0.32.
    const auto deck = [](float share) {
        return Vector3(0, 0.04f + 0.28f * std::sin(share * kPi), (share - 0.5f) * kLength);
    };
    // The half added to each index puts a plank's middle at shares 0.05 to 0.95, so ten planks of
    // 0.4 fill the length of 4 exactly. The turn follows the slope of the curve: at the ends that
    // is 0.28 * pi / 4 = 0.22, or some 12 to 13 degrees, and in the middle nothing. With another
    // height or length the 13 has to change too.
    const Shape planks = Many(kPlanks, [&](int plank) {
        const float share = (static_cast<float>(plank) + 0.5f) / kPlanks;
        return RoundedBox({2.3f, 0.1f, kLength / kPlanks}, 0.03f)
            .Paint(plank % 2 == 0 ? kBiscuit : Lighter(kBiscuit, 0.2f))
            .TurnX(-13 * std::cos(share * kPi))
            .Move(deck(share));
    });
    Path rail;
    Shape side;
    // Each share yields a post and a point of the rail. The rail runs 0.5 above the deck, and so
    // passes through the posts, which are 0.62 tall, below their knobs.
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        rail.push_back(deck(share) + Vector3(0, 0.5f, 0));
        side += (Cylinder(0.07f, 0.62f, 6).Paint(kSnow) + Knob(0.11f, kRose).Up(0.66f)).Move(deck(share));
    }
    // One side is built in the middle, moved to the edge of the 2.3 wide planks and mirrored for
    // the other. The planks stay outside the mirroring, or they would be doubled.
    return planks + (side + Tube(path::Smooth(rail, 2), 0.05f, 5).Paint(kSnow)).Move(1.15f, 0, 0).MirrorX();
}

Shape LandShape() {
    const Shape pondLife =
        LilyPad().At({{-3.1f, 0.03f, -0.3f}, {4.6f, 0.03f, -0.5f}, {-7, 0.03f, 0}}) +
        LilyPad(kClear).At({{2.6f, 0.03f, 0.1f}, {-4.2f, 0.03f, 0.3f}, {6.5f, 0.03f, 0.2f}}) +
        Reeds().At({{-5.6f, 0, -1.2f}, {5.9f, 0, -1.1f}, {3.4f, 0, 1.2f}});
    // The water is not part of this shape, since it is added on its own with "Water" in place of
    // the usual look. The mountains stand about 190 from the origin, behind the hills.
    return Ground({.CellSize = 2.2f, .FarRadius = 110, .Height = Land}) + Trail(Road(), 2.3f) +
           (Bank(Moat(), 0.35f) + pondLife + Bridge()).Move(kMoatPlace) + HillRing(115, 12, kLeaf) +
           HillRing(165, 20, kTeal, 3) + Mountain(30, 36).Move(-75, 0, 175) +
           Mountain(24, 27, kLilac, 1).Move(-108, 0, 160);
}

/// What is seen once the door is open: a stair of light.
Shape Hallway() {
    // Takes the alpha of every colour used here down to 0. The gatehouse adds the hallway after
    // its own tint, so that the tint of 0.85 does not reach it.
    const auto light = [](const Color& color) { return color.WithAlpha(0); };
    // A flat picture in layers, each 0.005 nearer to the viewer, who looks along +z: surfaces in
    // one plane would flicker through each other.
    return Flat(outline::Arch(kDoorWidth, kDoorHeight, 12)).Gradient(light(kButter), light(kPeach)) +
           Flat(outline::Arch(1.1f, 1.5f, 10)).Paint(light(kSnow)).Move(0, 1.1f, -0.005f) +
           Many(5, [&](int step) {
               // The steps are 0.22 high and lie edge to edge, so five of them end at 1.1, just
               // where the small bright arch begins. Each is narrower than the one below, from 2.4
               // down to 1.36, which makes the flat stair seem to lead inwards.
               const auto n = static_cast<float>(step);
               const Shape carpet =
                   Flat(outline::Rectangle(1.4f - 0.14f * n, 0.22f)).Gradient(light(kBerry), light(kRose));
               return (Flat(outline::Rectangle(2.4f - 0.26f * n, 0.22f))
                           .Gradient(light(kSand), light(kSnow)) +
                       carpet.Move(0, 0, -0.005f))
                   .Move(0, 0.11f + 0.22f * n, -0.01f);
           });
}

// The wall's front is at z 0 and the ground at y 0. The sill's height is added in here, so whoever
// places the gatehouse moves it along z alone.
Shape Gatehouse() {
    constexpr float kDepth = 1.6f;
    constexpr float kRadius = kDoorWidth / 2;
    const TowerStyle towers{.Wall = kCream, .Roof = kRose, .TileRows = 4, .Flag = kGold, .Sides = kMedium};
    const Shape stone = RoundedBox({0.44f, 0.34f, 0.24f}, 0.06f);
    // Eleven stones, 18 degrees apart, run from -90 over the top at 0 to 90. The order of the
    // moves matters: out by the radius, round the origin, then up by 1.85 to where the door's
    // curve springs. The four stones below, 0.41 apart from 0.2, reach 1.43, so the next in the
    // row would be the arch's first, and the two colours go on alternating across the joint.
    const Shape arch = Many(11,
                            [&](int i) {
                                return stone.Paint(i % 2 == 0 ? kSnow : kBlush)
                                    .Up(kRadius)
                                    .TurnZ(18 * static_cast<float>(i) - 90)
                                    .Up(kDoorHeight - kRadius);
                            }) +
                       Many(4, [&](int i) {
                           return stone.Paint(i % 2 == 0 ? kSnow : kBlush)
                               .TurnZ(-90)
                               .Move(kRadius, 0.2f + 0.41f * static_cast<float>(i), 0)
                               .MirrorX();
                       });
    const Shape body = Walls({4.2f, 4.2f, kDepth}, kCream) + Ledge(4.3f, kDepth + 0.3f, 0.2f).Up(4.1f) +
                       Merlons(3.4f, 5, 0.3f, kSnow).Move(0, 4.3f, -kDepth / 2);
    // The right-hand side alone; mirroring it below gives the left one, so nothing here may stand
    // across the middle.
    const Shape side =
        Tower(0.72f, 4.3f, towers).Move(2.45f, 0, 0.2f) +
        Rampart(3.2f, 2.3f, 0.6f, kCream).Move(4.6f, 0, 0.9f) +
        Banner(0.7f, 1.4f, kViolet).Move(4.5f, 2.05f, 0.58f) +
        Tower(0.85f, 3.2f, {.Roof = kViolet, .TileRows = 3, .Flag = kBerry}).Move(6.6f, 0, 0.8f) +
        Topiary().Scale(1.4f).Move(3.3f, 0, -0.6f);
    // Moving the body back by half its depth brings its front to z 0. The hallway hangs 0.09
    // before that front, because it is laid on the wall and not set into an opening.
    return ((body.Move(0, 0, kDepth / 2) + side.MirrorX()).Shaded(0.5f, 0.8f) +
            Ledge(3.2f, 1.4f, kDoorPlace.y, kStone) +
            (arch + PlumpHeart(0.6f).Move(0, kDoorHeight + 0.35f, -0.18f)).Up(kDoorPlace.y))
               .Tint(kWhite.WithAlpha(0.85f)) +
           Hallway().Move(0, kDoorPlace.y, -0.09f);
}

Shape WallsShape() {
    return FairyCastle().Scale(0.85f).Move(0, 0, 3.6f) + Gatehouse().Move(0, 0, kDoorPlace.z);
}

/// Reaches from its hinge at the origin along +x, and looks alike from both sides.
Shape DoorLeaf() {
    constexpr float kWidth = kDoorWidth / 2;
    // The lower edge stops 0.01 short of the door's middle, which leaves a fine gap between the
    // two leaves. The arc starts at 90.5 degrees for the same reason: 1.25 + 1.25 * cos(90.5) is
    // again about 1.24. It ends at 180, above the hinge at height 1.85.
    Outline figure{{0, 0}, {kWidth - 0.01f, 0}};
    for (const Vector3& point : path::Arc(kWidth, 90.5f, 180, 7))
        figure.emplace_back(kWidth + point.x, kDoorHeight - kWidth + point.y);
    const Shape strap =
        Tube({{0.03f, 0, 0}, {0.6f, 0, 0}}, 0.06f, 5).Paint(kGold) + PlumpStar(0.15f).Move(0.68f, 0, 0);
    const Shape lock = PlumpHeart(0.62f, kGold) + Keyhole(0.3f).Move(0, 0, -0.16f);
    // The fittings sit on one face, at half the thickness of 0.1, and are mirrored to the other.
    // The second leaf is the same model turned by 180 degrees, so it shows the opposite face.
    return Extrude(figure, 0.1f).Stripes({kViolet, Lighter(kViolet, 0.15f)}, 4, kRight) +
           (strap.At({{0, 0.45f, 0}, {0.03f, 2.1f, 0}}) + lock.Move(0.8f, 1.3f, 0))
               .Move(0, 0, -0.05f)
               .MirrorZ();
}

/// The leaf that is seen swings on beyond its hinge's right angle, and so shows its face when it is open.
SceneNode* AddLeaf(SceneNode* door, std::string name, float x, float shutAngle) {
    // With the hinge 90 degrees from its shut angle, the leaf adds 0.6 * 90 = 54, and is seen at
    // 144 from shut.
    constexpr float kFurther = 0.6f;
    SceneNode* hinge = AddNode(door, std::move(name), {x, 0, 0}, {0, shutAngle, 0});
    SceneNode* leaf = AddModel(hinge, "Leaf", "Puzzle/DoorLeaf", DoorLeaf);
    // The hinge is the node that gets turned; the leaf follows from its angle in each frame, so an
    // angle set on the leaf elsewhere would be overwritten. The signed difference makes the leaves
    // mirror each other: at a hinge angle of 90 they add 54 from a shut angle of 0, and -54 from
    // one of 180.
    EachFrame(hinge, [=] {
        leaf->SetLocalEuler({0, kFurther * DeltaAngle(shutAngle, hinge->LocalEuler().y), 0});
    });
    return hinge;
}

/// Both leaves open outwards by coming to one and the same angle.
void AddDoor(SceneNode* art) {
    // The half turn undoes that of the art frame, so hinge angles count as in the part's own
    // frame. At 0.2 before the gatehouse's front, the leaves hang in front of the hallway, which
    // is at 0.09 and a little more.
    SceneNode* door = AddNode(art, "Door", kDoorPlace + Vector3(0, 0, -0.2f), {0, 180, 0});
    SceneNode* leaf = AddLeaf(door, "Castle01_b01", -kDoorWidth / 2, 0);
    AddLeaf(door, "Castle01_b02", kDoorWidth / 2, 180);

    SceneNode* light = AddNode(art, "DoorLight", kDoorPlace + Vector3(0, 1.4f, -0.6f));
    AddEffect(*light, {Glitter(1.6f, 22, 0.55f), Burst(Motif::Star, 26, 3, 0.45f, kCandyColors)});
    // One leaf speaks for both. Its own turn is 0.6 of the hinge's, so the light comes on when the
    // hinge has turned by about 17 degrees.
    ShowWhile(light, [leaf] { return Angle(leaf->LocalRotation(), kNoRotation) > 10; });
}

// States first what must stay clear, then places single plants and scatters the rest, and builds
// everything under the art node at the end. What is added after the build would be missing.
void AddGarden(SceneNode* art) {
    Planting planting(Land);
    planting.KeepClear(Road(), 2.8f);
    // A row of points along the moat, and not just its middle, since it is 21 long. The 3.8 leaves
    // a margin round its depth of 2.9, as the 2.8 does for the road, which is drawn 2.3 wide.
    planting.KeepClear({{-10, 0, kMoatPlace.z},
                        {-5, 0, kMoatPlace.z},
                        kMoatPlace,
                        {5, 0, kMoatPlace.z},
                        {10, 0, kMoatPlace.z}},
                       3.8f);
    planting.KeepClear({0, 3}, 8);
    planting.KeepClear({kHallPlace.x, kHallPlace.z}, 9);
    // Both sides get the same plan with x mirrored; only the colour of one bush differs. On the
    // left the corners given to the scattering therefore run from -9 to -24, in falling order.
    for (const float side : {-1.0f, 1.0f}) {
        planting.Add(Lamp().Shaded(), {2.3f * side, -6.1f}, 0.9f);
        planting.Add(FloweringBush(side < 0 ? kBlush : kButter), {4.4f * side, -1.2f});
        planting.Add(FloweringBush(kSnow, 2), {5.6f * side, -1.3f}, 0.85f);
        planting.Scatter(
            {RoundTree(), PineTree(), BlossomTree(kLilac, 2), PoplarTree(), RoundTree(kGrass, 3)}, 9,
            kit::Between({9 * side, 0}, {24 * side, 15}), 1.5f);
        planting.Scatter(
            {FlowerPatch(0.45f, 4), FlowerPatch(0.5f, 5, 1), FlowerPatch(0.4f, 3, 2), Mushroom()}, 15,
            kit::Between({1.6f * side, -8.2f}, {10 * side, -5.4f}), 1.15f);
    }
    planting.Add(BlossomTree(kBlush, 0, kMedium), {-9.6f, -1.2f}, 1.7f);
    planting.Add(FruitTree(kCherry, 1, kMedium), {9.8f, -1}, 1.6f);
    // The distant trees start at z 18, behind the castle as the camera sees it.
    planting.Scatter({FarTree(), FarPine(), FarTree(kGrass), FarTree(kBlush)}, 80,
                     kit::Between({-70, 18}, {70, 70}), 1.3f);
    planting.Build(art);
}

}  // namespace

// The name goes with the function that builds the shape, not with a finished shape.
const Backdrop kCastleLand{"Meshes/P001/CastleLand", LandShape};
const Backdrop kCastleWalls{"Meshes/P001/CastleWalls", WallsShape};

// Everything but the part itself hangs under the turned art frame, so the places here and in the
// helpers are that frame's, with the viewer at negative z looking along +z.
SceneNode* AddCastleSet() {
    SceneNode* part = SceneNode::Create("Part00");
    SceneNode* art = AddTurnedFrame(part, "Art");
    Illuminate(art, false);
    Daylight daylight = Daylight::Candy();
    daylight.Zenith = Color::Hex(0x74AEF8);
    daylight.Middle = Color::Hex(0xB9CCFB);
    AddDaylight(art, daylight);
    AddClouds(art, {.Count = 22, .Lowest = 22, .Highest = 52, .Width = 24});
    AddSkyRainbow(art, {66, -2, 172}, 52);
    AddBackdrop(art, kCastleLand);
    AddBackdrop(art, kCastleWalls, kBreeze);
    // Must have the same outline and place as the bank in the land's shape.
    AddShape(art, "Moat", WaterSheet(Moat()).Move(kMoatPlace), "Water");
    AddDoor(art);
    AddGarden(art);
    AddEffect(*AddNode(art, "Petals", {0, 3.5f, -7}),
              {Drifting(Motif::Petal, {14, 5, 5}, 4, 0.13f, {kBlush, kSnow})});
    // The hall belongs to this part, 42 off to the side, on the patch that Land keeps flat.
    AddArtifactHall(art, kHallPlace);

    AddSetCamera(art, "Camera", {-2, 5.5f, -21}, {0, 4.4f, 0}, 44);
    AddViewpoint(art, "CamStart", {0, 3.6f, -16.5f}, {0, 4.1f, 0});
    AddNode(art, "StartPos", {2.15f, 2.6f, -10.3f}, {0, 245, 0});
    // The way out leads past the camera, so that the pony is seen from the front.
    AddNode(art, "EndPos", {-3.4f, 3.4f, -16}, {0, 265, 0});
    return part;
}

}  // namespace fw::content::castle
