/*
 * Builds the dress-up room and adds it under a given parent. Floor, wall, alcove and window are
 * each made as one shape, with those for the wall modelled against z = 0 and pushed back together
 * at the end. AddBoutique then merges the furniture into one shape and the soft shadows into
 * another, and hangs three swaying stars. Much of the geometry is cut away where something else
 * covers it, so the sizes shared by the floor and stage, or by the wall and alcove, must change
 * together.
 */
#include "content/dress_up/BoutiqueFurniture.h"
#include "content/dress_up/DressUp.h"
#include "content/kit/Architecture.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "content/kit/Wind.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace boutique;

// The room has its floor at y = 0, and is lowered by the stage's height.
constexpr float kStageHeight = 0.2f;
// Used for the stage and for the hole in the innermost floor ring, so that the ring always reaches
// under the stage.
constexpr float kStageRadius = 0.68f;
// The floor ends here. In the wall's own shapes a small negative z means a little in front of it.
constexpr float kWallZ = 2.3f;
/// More than the widest screen shows.
constexpr float kRoomWidth = 14;
constexpr float kWallHeight = 2.8f;
// The curtains' outer edges hang at this distance from the middle, and so cover the edge of the
// narrower recess.
constexpr float kAlcoveHalfWidth = 1.4f;
constexpr float kAlcoveHeight = 2.42f;
/// The alcove's recess stands in front of the wall, and hides what lies within this of the middle.
constexpr float kRecessHalfWidth = kAlcoveHalfWidth - 0.05f;
/// How far each scallop ring on the floor reaches under the ring or the stage that covers its middle.
constexpr float kRingOverlap = 0.02f;
// A scalloped outline dips this far inside its radius, so what it surely covers ends at the radius
// less this depth.
constexpr float kRingDepth = 0.06f;

Shape Floor() {
    constexpr float kTile = 0.5f;
    constexpr float kRadii[] = {1.26f, 1.19f, 1.12f};
    // 28 by 10 faces over 14 by 5 units make each face exactly one tile, so a whole face can take
    // one colour.
    const Shape tiles = Surface(28, 10, [](float u, float v) {
        return Vector3((u - 0.5f) * kRoomWidth, 0, kWallZ - 10 * kTile * (1 - v));
    });
    const Shape chequer = tiles.PaintFaces([](const Vector3& at) {
        // Left of the middle and in front of the wall the sums can be negative, and an odd one
        // then leaves -1, not 1. Comparing with 0 works for both signs: at (0.25, 2.05) the sum is
        // 0 - 1 = -1, which is odd.
        const int parity = static_cast<int>(std::floor(at.x / kTile) + std::floor((at.z - kWallZ) / kTile));
        return parity % 2 == 0 ? kSnow : Lighter(kBlush, 0.1f);
    });
    // Each ring lies on the one before, and the stage stands on the last: only their bands are drawn.
    const auto ring = [](float radius, float hiddenWithin, float lift, const Color& color) {
        // Turned to lie face up. For the first ring the hole is 1.19 - 0.06 - 0.02 = 1.11 wide in
        // radius, just inside the dips of the second. The lifts of a millimetre or so keep the
        // layers from flickering.
        return Band(outline::Scallop(radius, 26, kRingDepth, 8), hiddenWithin - kRingOverlap)
            .TurnX(90)
            .Up(lift)
            .Paint(color);
    };
    // 1.12 - 0.06 - 0.02 = 1.04. The last ring's dips come in to 1.06, so tiles within this radius
    // lie under it or the stage.
    const float under = kRadii[2] - kRingDepth - kRingOverlap;
    const Shape seen =
        chequer.Without([under](const Vector3& at) { return glm::length(Vector2(at.x, at.z)) < under; });
    return seen + ring(kRadii[0], kRadii[1] - kRingDepth, 0.001f, kCornflower) +
           ring(kRadii[1], kRadii[2] - kRingDepth, 0.002f, kSnow) +
           ring(kRadii[2], kStageRadius, 0.003f, kSky);
}

Shape Wall() {
    constexpr float kDadoHeight = 0.62f;
    // Fills the wall from 0.62 to 2.8. The 56 stripes are 0.25 wide each.
    const Shape paper = Flat(outline::Rectangle(kRoomWidth, kWallHeight - kDadoHeight))
                            .Up((kWallHeight + kDadoHeight) / 2)
                            .Stripes({Lighter(kMint, 0.22f), Lighter(kMint, 0.5f)}, 56, kRight);
    const Shape heart = Flat(outline::Heart(0.1f, 16)).Paint(kSnow);
    // The step of 0.5 is two stripes, and the shift of -0.125 is half of one, so the hearts sit in
    // the middle of stripes of the same colour.
    const Shape hearts = heart.Row(28, {0.5f, 0, 0}).Row(4, {0, 0.42f, 0}).Move(-0.125f, 1.55f, -0.003f);
    const Shape dado = Flat(outline::Rectangle(kRoomWidth, kDadoHeight))
                           .Up(kDadoHeight / 2)
                           .Gradient(Mix(kBlush, kRose, 0.4f), kBlush);
    const Shape panels = Frame(outline::Rectangle(0.5f, 0.26f, 0.06f), 0.03f, 0.02f)
                             .Up(0.35f)
                             .Row(19, {0.72f, 0, 0})
                             .Paint(Lighter(kBlush, 0.7f));
    const Shape rails =
        RoundedBox({kRoomWidth, 0.07f, 0.08f}, 0.025f).At({kZero, kUp * kDadoHeight}).Paint(kSnow);
    // What the alcove's recess hides is left out.
    const auto behindRecess = [](const Vector3& at) {
        return std::abs(at.x) <= kRecessHalfWidth && at.y <= kAlcoveHeight;
    };
    // The paper and the dado are large plain sheets. Slicing them along the recess's three edges
    // first lets Without drop just the hidden part, with straight edges.
    const auto cut = [](const Shape& sheet) {
        return sheet.Slice(Plane::Through({-kRecessHalfWidth, 0, 0}, kRight))
            .Slice(Plane::Through({kRecessHalfWidth, 0, 0}, kRight))
            .Slice(Plane::Through({0, kAlcoveHeight, 0}, kUp));
    };
    return (cut(paper) + hearts + cut(dado) + panels + rails).Without(behindRecess);
}

Shape Alcove() {
    constexpr float kHalfWidth = kAlcoveHalfWidth;
    constexpr float kHeight = kAlcoveHeight;
    constexpr float kMirrorWidth = 1.5f, kMirrorHeight = 1.72f, kMirrorFoot = 0.14f;
    // The mirror's glass hides the recess behind the straight part of its arch.
    constexpr float kMargin = 0.03f;
    // The hidden rectangle runs from (-0.72, 0.17) to (0.72, 1.08). It stops where the arch starts
    // to curve, because a rectangle any higher would show past the glass at the corners.
    const Vector2 hiddenLow(kMargin - kMirrorWidth / 2, kMirrorFoot + kMargin);
    const Vector2 hiddenHigh(kMirrorWidth / 2 - kMargin,
                             kMirrorFoot + kMirrorHeight - kMirrorWidth / 2 - kMargin);
    const Shape recess = Flat(outline::Rectangle(2 * kRecessHalfWidth, kHeight))
                             .Move(0, kHeight / 2, -0.06f)
                             .Gradient(kViolet, kLilac)
                             .Slice(Plane::Through({hiddenLow, 0}, kRight))
                             .Slice(Plane::Through({hiddenHigh, 0}, kRight))
                             .Slice(Plane::Through({hiddenLow, 0}, kUp))
                             .Slice(Plane::Through({hiddenHigh, 0}, kUp))
                             .Without([=](const Vector3& at) {
                                 return glm::all(glm::greaterThanEqual(Vector2(at), hiddenLow)) &&
                                        glm::all(glm::lessThanEqual(Vector2(at), hiddenHigh));
                             });
    // A curtain's straight outer edge is at x = its width, so this shift brings that edge to the
    // alcove's side; MirrorX adds the other one.
    const Shape curtains = Curtain(0.85f, kHeight, kBerry).Move(kHalfWidth - 0.85f, 0, -0.26f).MirrorX();
    const auto pelmet = [](float drop, float z, const Color& color) {
        return Flat(outline::Frill(2 * kHalfWidth + 0.1f, drop, 7, 10)).Move(0, kHeight, z).Paint(color);
    };
    // The gold frill hangs 0.03 lower, just behind the rose one, and so shows as a trim along its
    // edge. The mirror stands in front of the recess, which makes the hole behind it invisible.
    return recess + Mirror(kMirrorWidth, kMirrorHeight).Move(0, kMirrorFoot, -0.09f) + curtains +
           pelmet(0.37f, -0.34f, kGold) + pelmet(0.34f, -0.35f, kRose);
}

/// With a meadow and a cloud outside.
Shape Window() {
    constexpr float kWidth = 0.72f, kHeight = 1;
    const Outline arch = outline::Arch(kWidth, kHeight, 16);
    const Shape sky = Flat(arch).Gradient(Lighter(kSky, 0.6f), kSky);
    // The upper half of an oval as wide as the window, a hair in front of the sky.
    const Shape meadow = Flat(outline::Oval(kWidth, 0.5f, 24)).Above().Move(0, 0, -0.002f).Paint(kGrass);
    const Shape cloud =
        Flat(outline::Scallop(0.13f, 7, 0.04f, 6)).Scale(1, 0.6f, 1).Move(-0.17f, 0.72f, -0.002f);
    const Shape bars = Box({0.03f, kHeight, 0.03f}) + Box({kWidth, 0.03f, 0.03f}).Up(0.55f);
    return (sky + meadow + (cloud + bars + Frame(arch, 0.07f, 0.06f)).Paint(kSnow) +
            WindowBox(0.85f, kRose, kLilac))
        .Move(0, 0.98f, -0.01f);
}

// Spot's second number is a z, not a height, and ShadowRadii are likewise measured along x and z.
// The model is expected to stand at the origin.
struct Furnishing {
    Shape Model;
    Vector2 Spot;
    Vector2 ShadowRadii;
};

}  // namespace

void AddBoutique(SceneNode* parent) {
    // Lowering the room by the stage's height puts the top of the stage at the parent's y = 0.
    SceneNode* room = AddNode(parent, "Boutique", {0, -kStageHeight, 0});
    const Shape onWall = Alcove() + Shelf(1).Move(-2.05f, 1.27f, 0) + Shelf(1).Move(1.98f, 1.27f, 0) +
                         Window().At({{-3.2f, 0, 0}, {3.15f, 0, 0}}) +
                         Bunting({1.45f, 2.2f, -0.1f}, {2.9f, 2.3f, -0.1f}, 7).MirrorX() +
                         Bunting({2.9f, 2.3f, -0.1f}, {4.9f, 2.3f, -0.1f}, 9).MirrorX();
    AddShape(room, "Floor", Floor());
    AddShape(room, "Wall", (Wall() + onWall).LitFrom({0.2f, 0.6f, -0.7f}, 0.35f).Move(0, 0, kWallZ), kBreeze);

    Shape furniture = Stage(kStageRadius, kStageHeight).LitFrom({0, 0.6f, -0.8f}, 0.4f);
    // The spots lie at 0.006, above the highest floor ring at 0.003.
    Shape shadows = ShadowPatch(kRoomWidth, 0.3f, 0.5f).Move(0, 0, kWallZ) + ShadowSpot(1, 1).Up(0.006f);
    // The pieces are added into two shapes, so another piece costs no further node. The shadows
    // stay apart because they need their own shader.
    for (const Furnishing& piece : {
             Furnishing{ClothesRail(1.1f, 0.92f).TurnY(-14), {-1.8f, 1.55f}, {0.8f, 0.3f}},
             {HatBoxes(), {1.45f, 1.55f}, {0.42f, 0.42f}},
             {Pouffe(kPeach).Scale(0.85f), {-1.22f, 0.6f}, {0.36f, 0.36f}},
             {Bouquet(), {-1.85f, 0.1f}, {0.3f, 0.3f}},
             {Bouquet().Scale(1.2f), {2.25f, 1.7f}, {0.35f, 0.35f}},
         }) {
        furniture += piece.Model.Shaded(0.6f).Move(piece.Spot.x, 0, piece.Spot.y);
        shadows +=
            ShadowSpot(piece.ShadowRadii.x, piece.ShadowRadii.y).Move(piece.Spot.x, 0.006f, piece.Spot.y);
    }
    AddShape(room, "Furniture", furniture);
    AddShape(room, "Shadows", shadows, "BlobShadow");

    for (const Vector3& at :
         {Vector3(-0.98f, 1.42f, 1.2f), Vector3(-0.8f, 1.27f, 1.3f), Vector3(0.9f, 1.5f, 1.2f)}) {
        // The node sits at the wall's height and the star is drawn below it by the drop, so that
        // it swings from the top of its thread. A star at y = 1.42 hangs 1.38 down.
        const float drop = kWallHeight - at.y;
        const Shape star =
            Rod(kZero, -kUp * drop, 0.003f).Paint(kButter) + PlumpStar(0.085f, kButter).Up(-drop);
        // The drops differ, so the last argument does too, and the stars don't move alike.
        Sway(Place(AddShape(room, "Star", star), at + kUp * drop), 1.5f, 4, drop * 3);
    }
    AddEffect(*AddNode(room, "Glitter", {0, 0.9f, 1}), {Glitter(1.2f, 4, 0.13f)});
}

}  // namespace fw::content
