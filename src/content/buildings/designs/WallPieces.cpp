/*
 * Makes eleven wall and tower pieces, each for a cell one unit wide, and lists them by id. The
 * straight walls start from Block and add Teeth and decorations that OnBothFaces repeats front and
 * back; the towers start from Shaft and put a roof on it. The helpers agree on a few numbers: the
 * body is 0.76 deep and the trim ends 0.07 above the given height, so a piece has to pass the same
 * height to Block and Teeth.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

// These fill their cell from edge to edge, so that a row of them makes one unbroken wall.

Shape Block(float height, const Color& wall, const Color& trim) {
    return Box({1, height, 0.76f}).Open().Paint(wall) +
           Box({1, 0.14f, 0.92f}).Paint(trim).Up(height - 0.07f) +
           Box({1, 0.18f, 0.86f}).Open().Paint(kStone);
}

// Starts at height + 0.07, the top of Block's trim.
Shape Teeth(float height, const Color& color) {
    return Merlons(1, 2, 0.2f, color).Move(0, height + 0.07f, 0.34f).MirrorZ();
}

// The 0.76 is the depth of Block's body. MirrorZ adds the copy on the back.
Shape OnBothFaces(const Shape& thing) {
    return OnFront(thing, 0.76f).MirrorZ();
}

// The foot is as wide as the cell and narrows to a radius of 0.4, which the roofs are sized for.
// The slits keep 0.7 below the top whatever the height.
Shape Shaft(float height, const Color& color) {
    return Lathe({{0.5f, 0}, {0.42f, 0.25f}, {0.4f, height}}, kLow).Gradient(Darker(color, 0.1f), color) +
           Slit(0.2f, 0.36f).Ring(2, 0.41f).Up(height - 0.7f);
}

Design CastleWall() {
    return Block(1.1f, kCream, kSnow) + Teeth(1.1f, kSnow) + OnBothFaces(Bricks(kPeach).Up(0.5f));
}

Design HeartWall() {
    // Two arches, each 0.5 wide, fill the cell side by side. They rest on the trim at 0.8 + 0.07 =
    // 0.87.
    return Block(0.8f, kBlush, kSnow) + OnBothFaces(HeartDecal(0.42f).Up(0.46f)) +
           Extrude(outline::Arch(0.5f, 0.25f, 4), 0.6f).Open().Row(2, kRight * 0.5f).Paint(kRose).Up(0.87f);
}

Design BannerWall() {
    return Block(1.4f, Lighter(kLilac), kViolet) + Teeth(1.4f, kViolet) +
           OnBothFaces(Banner(0.44f, 0.85f, kBerry).Up(1.22f));
}

Design WatchTower() {
    return Shaft(1.7f, kCream) + Battlements(0.39f, kLilac).Up(1.7f);
}

Design PointedTower() {
    return Shaft(1.6f, kCream) + ConeRoof(0.38f, 1.05f, kRose, 0, kLow).Up(1.6f);
}

Design DomedTower() {
    return Shaft(1.5f, Lighter(kSky, 0.5f)) + OnionRoof(0.42f, 1, kCornflower, kSky, kLow).Up(1.48f);
}

Design Archway() {
    // A painted door: the block behind stays solid. The first layer stands out by 0.06 because the
    // plinth already stands out by 0.05 and would cover anything flatter. The others follow in
    // small steps, so that no two share a plane.
    const Shape door = Flat(outline::Arch(0.76f, 1.06f)).Paint(kSnow).Move(0, 0, -0.06f) +
                       Flat(outline::Arch(0.58f, 0.96f)).Paint(kTeal).Move(0, 0, -0.075f) +
                       HeartDecal(0.22f, kButter).Move(0, 0.62f, -0.075f);
    return Block(1.3f, kCream, kTeal) + Teeth(1.3f, kTeal) + OnBothFaces(door);
}

Design Hedge() {
    // The outer balls reach beyond the cell, to about 0.59 from the middle, so hedges in a row
    // grow into each other. They also dip below the ground, and Without drops what lies there.
    return Foliage({{{-0.24f, 0.26f, 0}, 0.38f}, {{0.24f, 0.26f, 0}, 0.38f}, {{0, 0.62f, 0}, 0.34f}}, kLeaf,
                   9)
        .Scale(0.95f, 1, 1.15f)
        .Without([](const Vector3& p) { return p.y < 0.05f; });
}

Design RoseHedge() {
    // At 1.06 wide it overlaps its neighbours by 0.03 on each side, which closes the notch left by
    // the round edges. It is sunk by 0.2 to bury the lower edges, so its top is at 0.7, just under
    // the flower at 0.715.
    const Shape hedge = RoundedBox({1.06f, 0.9f, 0.9f}, 0.22f, 2).Up(-0.2f).Without([](const Vector3& p) {
        return p.y < 0.03f;
    });
    return hedge.Gradient(kPine, kGrass) + Floret(0.2f, kRose).Move(-0.06f, 0.29f, -0.46f).Ring(2) +
           Floret(0.21f, kBlush).TurnX(90).Move(0.08f, 0.715f, 0);
}

Design ToyBlock() {
    // The faces are laid out around the block's centre, 0.01 outside its half size of 0.49, and
    // lifted together at the end. Turns about the origin can then carry one face to the front,
    // back, top and sides.
    const Shape face = Flat(outline::Rectangle(0.7f, 0.7f, 0.1f, 1)).Paint(kSnow).Move(0, 0, -0.5f);
    const Shape star = face + StarDecal(0.28f).Move(0, 0, -0.5f);
    return RoundedBox(Vector3(0.98f), 0.08f).Open().Paint(kSky) +
           (star.Ring(2) + star.TurnX(90) + (face + HeartDecal(0.46f).Move(0, 0, -0.5f)).Ring(2).TurnY(90))
               .Up(0.49f);
}

Design CakeBlock() {
    return Box({0.98f, 0.7f, 0.9f}).Open().Stripes({kCocoa, kBlush, kBiscuit}, 3) +
           Ledge(1, 0.96f, 0.14f).Up(0.68f) + Cherry(0.15f).Up(0.8f);
}

}  // namespace

// An id selects a piece by this table alone, so reordering the entries keeps each pair intact.
Designs WallPieces() {
    return {
        {"Build_01", CastleWall}, {"Build_02", HeartWall},    {"Build_03", BannerWall},
        {"Build_04", WatchTower}, {"Build_05", PointedTower}, {"Build_06", DomedTower},
        {"Build_07", Archway},    {"Build_08", Hedge},        {"Build_09", RoseHedge},
        {"Build_10", ToyBlock},   {"Build_11", CakeBlock},
    };
}

}  // namespace fw::content
