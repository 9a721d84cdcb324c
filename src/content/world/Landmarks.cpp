/*
 * Puts models together from kit shapes under `art` and marks the ground they take with boxes under
 * `obstacles`. Lamps, bushes, trees and mushrooms go into one Planting instead, which AddLandmarks
 * hands from step to step and builds once at the end, so whatever is to be planted must be added
 * before that. Parts that move, such as the ducks and the gem, have nodes of their own, as they
 * could not turn or bob within a joined shape.
 */
#include "content/world/Landmarks.h"

#include "content/kit/Architecture.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Scenery.h"
#include "content/kit/Sparkles.h"
#include "content/kit/Wind.h"
#include "content/world/Valley.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/touch/DragObject.h"

namespace fw::content::valley {
namespace {

using namespace kit;

constexpr float kCastleScale = 0.68f;
const Vector3 kBoard{-6, 0, 17.5f};

/// Keeps buildings off a rectangle. With a `height`, it also keeps the pony out up to there.
void Reserve(SceneNode* obstacles, const Vector3& center, const Vector2& size, float height = 0) {
    SceneNode* node = AddNode(obstacles, "Obstacle", center);
    // The layer keeps the box out of raycasts that skip it, and as a trigger the box pushes
    // nothing away.
    node->SetLayer(kIgnoreRaycastLayer);
    auto* box = node->Add<BoxCollider>();
    box->SetTrigger(true);
    // A box that ended on a cell's edge would take the next cell too.
    box->SetSize({size.x - 0.1f, 0.2f, size.y - 0.1f});
    if (height == 0) return;
    auto* block = node->Add<NavObstacle>();
    // The block has the full size, unlike the trimmed box above. Its centre is lowered by 0.1, so
    // with a height of 1 it reaches from -0.1 to 0.9 and leaves no gap at the ground.
    block->SetBox({size.x, height, size.y});
    block->SetCenter({0, height / 2 - 0.1f, 0});
}

/// For what stands in the middle of every view.
void KeepDetail(SceneNode* root) {
    // This reaches only the renderers that exist at the time of the call, so call it after the
    // parts that need it have been added.
    for (MeshRenderer* renderer : root->GetAllInChildren<MeshRenderer>()) renderer->KeepsDetail = true;
}

void AddCastle(SceneNode* art, SceneNode* obstacles, Planting& planting) {
    SceneNode* site = AddNode(art, "AdvEntranceBuild", kCastle);
    // The scale is on the castle's own node. The shadow, the glitter and the doorstep hang from
    // the unscaled site, so their numbers are plain world units.
    SceneNode* castle = Place(AddShape(site, "Castle", FairyCastle(false), kBreeze), kZero, 0, kCastleScale);
    KeepDetail(castle);
    AddShape(site, "Shadow", ShadowPatch(8, 5.2f, 1.6f), "BlobShadow");
    AddEffect(*AddNode(site, "Glitter", {0, 5, -2}), {Glitter(3.5f, 4, 0.7f)});
    for (const float side : {-1.0f, 1.0f}) {
        planting.Add(Lamp().Shaded(), {kGate.x + side * 1.7f, kGate.z + 0.3f}, 1.25f);
        planting.Add(FloweringBush(side > 0 ? kRose : kButter), {kGate.x + side * 3.2f, kGate.z + 0.7f},
                     1.3f);
    }
    // Covers x from 6 to 15 and z from 23 to 26, before the trim, which takes in the last strip of
    // the town before the door. No height is given, so the pony can still walk there.
    Reserve(obstacles, kGate + kForward * 0.3f, {9, 3});

    // Children are placed relative to the site, which stands at kCastle, so the difference of (0,
    // 0, -3.8) puts the doorstep exactly at kGate.
    SceneNode* doorstep = AddNode(site, "PonySpawn", kGate - kCastle);
    // This is relative to the doorstep and comes to (10.5, 3, 17.2) in the world.
    AddNode(doorstep, "Pony", {0, 3, -7});
}

/// A round place paved like a flower, where the pony starts.
void AddSquare(SceneNode* art, SceneNode* obstacles, Planting& planting) {
    // Lays a figure flat and lifts it by its course, from 0.005 for course 0 to 0.011 for course
    // 4. Figures at one height would flicker against each other.
    const auto paving = [](const Outline& figure, const Color& color, int course) {
        // Over the lane, and under every shadow.
        return Flat(figure).TurnX(90).Paint(color).Up(0.005f + 0.0015f * course);
    };
    const Shape floor =
        paving(outline::Scallop(2.5f, 14, 0.22f), Mix(kSand, kBiscuit, 0.5f), 0) +
        paving(outline::Scallop(2.36f, 14, 0.22f), kCream, 1) + paving(outline::Circle(1.8f, 28), kBlush, 2) +
        paving(outline::Scallop(1.6f, 8, 0.6f, 6), kSnow, 3) + paving(outline::Circle(0.55f, 24), kRose, 4);
    Place(AddShape(art, "Square", floor), kSpawn);
    // The box spans x from -4.95 to -0.05 and z from 10.05 to 14.95. Without a height it keeps
    // buildings away but lets the pony stand here.
    Reserve(obstacles, kSpawn, {5, 5});

    const Vector3 lamp = kSpawn + Vector3(3, 0, 1);
    planting.Add(Lamp().Shaded(), {lamp.x, lamp.z}, 1.25f);
    // The lamp stands outside the square's own box, so it needs a box of its own, and its height
    // makes the pony walk round it.
    Reserve(obstacles, lamp, {1, 1}, 1);
}

// The duck looks along +x, with its bill there and its tail at -x. AddPond relies on this to make
// it swim forwards.
Shape Duck(const Color& down) {
    const Shape body = Ellipsoid({0.42f, 0.26f, 0.3f}, kLow).Up(0.12f) +
                       Sphere(0.21f, kLow).Move(0.27f, 0.47f, 0) +
                       Cone(0.14f, 0.32f, kTiny).TurnZ(50).Move(-0.28f, 0.2f, 0);
    const Shape bill = Ellipsoid({0.14f, 0.045f, 0.09f}, kTiny).Move(0.48f, 0.44f, 0).Paint(kTangerine);
    const Shape eyes = Sphere(0.035f, kTiny).Move(0.37f, 0.53f, 0.15f).MirrorZ().Paint(kPlum);
    return body.Paint(down) + bill + eyes;
}

void AddPond(SceneNode* art, SceneNode* obstacles, Planting& planting) {
    const Outline shore = Puddle(9, 6.6f, 3, 30);
    const Shape life = LilyPad().Scale(1.5f).Move(2.6f, 0.04f, -1) +
                       LilyPad(kClear).Scale(1.3f).Move(3, 0.04f, 0.2f) +
                       LilyPad(kButter).Scale(1.4f).Move(-2.8f, 0.04f, -0.6f) +
                       Reeds().Scale(1.7f).At({{-3, 0, 1.9f}, {2.6f, 0, 2.2f}}) +
                       Stone(1).Scale(1.6f).Move(3.7f, 0, -1.9f) + Stone(2).Move(3, 0, -2.5f);
    SceneNode* pond = Place(AddShape(art, "Pond", Bank(shore, 0.6f) + life), kPond);
    // The water is a node of its own because it has another look than the bank and the plants.
    AddShape(pond, "Water", WaterSheet(shore), "Water");
    // Called before the ducks are added, so it covers the bank and the water but not them.
    KeepDetail(pond);
    Reserve(obstacles, kPond, {10, 6}, 1);

    SceneNode* family = Spin(AddNode(pond, "Ducks"), 12);
    for (int i = 0; i < 3; ++i) {
        // Each duck sits 1.6 out on an arm from the middle, so turning the family sends them round
        // in a ring. The arms stand at 0, -44 and -80 degrees: the extra 8 gives the larger first
        // duck more room.
        SceneNode* arm = AddNode(family, "Lap", kZero, {0, -36.0f * i - (i ? 8 : 0), 0});
        SceneNode* duck = AddShape(arm, "Duck", Duck(i ? kButter : kSnow));
        Bob(Place(duck, {0, 0.03f, 1.6f}, 0, i ? 0.7f : 1.2f), 0.03f, 1.7f, 0.3f * i);
    }

    const Vector3 tree = kPond + Vector3(-0.5f, 0, 5);
    planting.Add(BlossomTree(), {tree.x, tree.z}, 1.5f);
    planting.Add(Mushroom(), {tree.x + 0.7f, tree.z - 0.6f}, 1.5f);
    Reserve(obstacles, tree, {3, 2}, 1);
    // The petals start 2 south of the tree and 2 up, at (-12.5, 2, 15), so they drift between it
    // and the pond.
    AddEffect(*AddNode(art, "Petals", tree + Vector3(0, 2, -2)),
              {Drifting(Motif::Petal, {8, 3, 6}, 2.5f, 0.3f, {kBlush, kSnow})});
}

/// A signboard with a gem and the mark of a film on it.
void AddBoard(SceneNode* art, SceneNode* obstacles) {
    const Outline face = outline::Rectangle(1.9f, 1.3f, 0.3f);
    const Shape playMark = Extrude(outline::Circle(0.3f, 12), 0.08f).Paint(kLeaf) +
                           Extrude({{-0.1f, -0.16f}, {0.18f, 0}, {-0.1f, 0.16f}}, 0.12f).Paint(kSnow);
    const Shape sign = Extrude(face, 0.14f).Paint(kCream) + Frame(face, 0.14f, 0.16f).Paint(kRose) +
                       playMark.Move(0.5f, -0.1f, -0.08f);
    const Shape stand = Cylinder(0.09f, 2.2f, 6).Paint(kWood).Move(0.8f, 0, 0.15f).MirrorX() +
                        Awning(2.3f, 0.55f, kViolet).Move(0, 2.55f, 0.2f);

    SceneNode* board = Place(AddShape(art, "Board", (sign.Up(1.4f) + stand).Shaded(0.6f)), kBoard, -12);
    SceneNode* gem = Place(AddShape(board, "Gem", Jewel(0.5f, kBerry)), {-0.35f, 1.35f, -0.4f});
    Bob(Spin(gem, 50), 0.05f, 2);
    AddEffect(*AddNode(board, "Glitter", {-0.3f, 1.4f, -0.6f}), {Glitter(0.7f, 3, 0.4f)});
    AddBlobShadow(board, 1.4f, 0.6f);

    // This box is for touches and stands on the ground, from 0 to 2.6. The one that Reserve adds
    // below is for the ground that the board takes.
    auto* box = board->Add<BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter({0, 1.3f, 0});
    box->SetSize({2.3f, 2.6f, 0.8f});
    auto* touches = board->Add<DragObject>();
    // With dragging off and the effect's shift and turn at zero, a touch changes nothing but the
    // board's scale.
    touches->CanDragMove = false;
    touches->TouchEffectPositionBy = touches->TouchEffectRotationBy = kZero;
    touches->TouchEffectScaleBy = Vector3(0.1f);
    Reserve(obstacles, kBoard, {2, 1}, 1);
}

/// A few trees with undergrowth, so that no part of the empty town is bare.
void AddGroves(SceneNode* obstacles, Planting& planting) {
    // The spots lie on halves so that the 3 by 3 boxes end on whole numbers: 1.5 gives 0 to 3. The
    // second number of a spot is the world's z.
    const std::pair<Vector2, Shape> groves[] = {{{1.5f, 22.5f}, FruitTree(kCherry, 1)},

                                                {{-19.5f, -3.5f}, FruitTree(kTangerine, 2)},
                                                {{20.5f, -7.5f}, BlossomTree(kLilac, 2)},
                                                {{-17.5f, -18.5f}, RoundTree(kGrass, 4)}};
    for (const auto& [spot, tree] : groves) {
        planting.Add(tree, spot, 1.3f);
        planting.Add(Bush(), spot + Vector2(0.7f, -0.7f), 0.9f);
        planting.Add(Mushroom(), spot + Vector2(-0.8f, -0.8f), 1.4f);
        Reserve(obstacles, {spot.x, 0, spot.y}, {3, 3}, 1);
    }
}

}  // namespace

void AddLandmarks(SceneNode* art, SceneNode* obstacles) {
    Planting planting;
    AddCastle(art, obstacles, planting);
    AddSquare(art, obstacles, planting);
    AddPond(art, obstacles, planting);
    AddBoard(art, obstacles);
    AddGroves(obstacles, planting);
    // The renderers of the plants exist only once Build has run, so KeepDetail must come after it.
    KeepDetail(planting.Build(art, "Gardens"));
}

}  // namespace fw::content::valley
