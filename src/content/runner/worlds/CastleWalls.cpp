/*
 * Lays out a castle beside the road: a grass bank, a moat, a wall with towers, and a keep and a
 * hall behind it. The local functions model the hall and the small monuments, and CastleWalls
 * places them. The variant picks the roof colours, the treasure and the sides of the two large
 * buildings. It indexes arrays of three, so it has to be 0, 1 or 2.
 */
#include "content/runner/worlds/Stretch.h"

namespace fw::content::runner {
namespace {

using namespace kit;

// Where the moat ends and the far grass begins. The wall and its towers are placed by it too, so
// they move together.
constexpr float kWallOut = 3.4f;
constexpr Color kWallColor = Lighter(kLilac, 0.5f);

Shape Hall(const Color& roof) {
    const Shape block = Walls({3, 4, 2.6f}, kCream) + HipRoof({3, 1.5f, 2.6f}, roof).Up(4) +
                        OnFront(ArchWindow(0.5f, 0.8f).Up(2.7f).Row(3, {0.85f, 0, 0}), 2.6f);
    return (block + Turret(0.45f, 1.4f, {.Roof = kGold}).Move(1.5f, 3.2f, -1.3f).MirrorX()).Shaded();
}

/// A gold treasure on a column.
Shape Monument(const Shape& treasure) {
    return Column(0.2f, 1).Shaded() + treasure.Up(1.35f);
}

}  // namespace

void CastleWalls(Stretch& stretch) {
    constexpr Color kRoofs[] = {kRose, kCornflower, kViolet};
    const Color roof = kRoofs[stretch.Variant];
    stretch.Pave({.Light = Lighter(kStone, 0.45f), .Dark = Mix(kStone, kLilac, 0.3f), .Kerb = kGold});
    stretch.Lay(kGrass, Mix(kGrass, kLeaf, 0.3f), 0, 1.4f);
    // The moat is only 2 wide, less than the 2.5 over which Flood shades from shore to deep, so it
    // is all gradient.
    for (const float side : {kLeft, kRightSide}) stretch.Flood(side, 1.4f, kWallOut);
    stretch.Lay(kGrass, kGrass, kWallOut);
    stretch.Hills(kLeaf, kLilac);
    stretch.Edge(
        [&](float length) {
            return (Rampart(length, 2.1f, 0.5f, kWallColor) +
                    Banner(0.6f, 1.1f, kBerry).Move(0, 1.8f, -0.28f))
                .Shaded();
        },
        kWallOut + 0.2f, 6);

    stretch.Line(Tower(0.85f, 3.4f, {.Roof = roof, .TileRows = 3, .Flag = kGold}).Shaded(), kWallOut, 2, 1.1f,
                 35);
    // The keep takes the next roof colour, wrapping from 2 to 0, so it never matches the towers
    // and the hall.
    const Shape keep = Tower(1.2f, 5.5f,
                             {.Wall = Lighter(kBlush, 0.3f),
                              .Roof = kRoofs[(stretch.Variant + 1) % 3],
                              .TileRows = 3,
                              .Flag = kBerry})
                           .Shaded();
    stretch.Put(keep, stretch.Variant == 1 ? kLeft : kRightSide, 7.5f, 0.5f, 1.1f);
    stretch.Put(Hall(roof), stretch.Variant == 1 ? kRightSide : kLeft, 7, 0.5f, 1.1f, 40);

    const Shape treasures[] = {PlumpStar(0.36f), PlumpHeart(0.66f), Jewel(0.36f, kSky)};
    stretch.Line(Monument(treasures[stretch.Variant]), 0.75f, 3);
    stretch.Scatter({Tulip(), Tulip(kButter), Bush(kLeaf, 0, 6).Scale(0.55f)}, 6, 0.5f, 1, 1.2f);
    stretch.Scatter({FarPine(), FarTree()}, 5, 9, 14, 1.8f);
}

}  // namespace fw::content::runner
