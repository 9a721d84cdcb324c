/*
 * Lays out farmland along a fenced lane. The local functions model the plants, buildings and
 * sheep, facing -z, and CountryLane hands them to the stretch. The variant decides between a
 * windmill with sunflowers, a barn with animals, and blossom trees. The trees, flowers and bushes
 * after that are scattered for all variants.
 */
#include "content/kit/Wind.h"
#include "content/runner/worlds/Stretch.h"

namespace fw::content::runner {
namespace {

using namespace kit;

Shape Sunflower() {
    const Shape head = Flat(outline::Scallop(0.26f, 9, 0.09f, 3)).Paint(kGold) +
                       Dome(0.12f, 0.05f, 6).TurnX(-90).Paint(kCocoa);
    // One leaf is tilted and raised before it is mirrored, which gives a pair on both sides of the
    // stem.
    const Shape leaves = Flat(outline::Leaf(0.16f, 0.34f, 6)).TurnZ(55).Up(0.35f).MirrorX().Paint(kLeaf);
    return Swaying(Rod(kZero, kUp, 0.025f, 4).Paint(kLeaf) + leaves + head.TurnX(15).Move(0, 1, -0.04f),
                   0.05f);
}

Shape Windmill() {
    const Shape body = Cone(1.25f, 3.2f, 10, 0.85f).Stripes({kCream, kCream, kBlush, kCream}, 4) +
                       ConeRoof(0.9f, 1.3f, kCherry, 2).Up(3.2f);
    // A sail is modelled upwards from the hub at the origin, so the rosette can turn copies of it
    // about that point. Only then are they moved up to the tower.
    const Shape sail = Box({0.08f, 2.1f, 0.06f}).Paint(kWood) +
                       Box({0.55f, 1.5f, 0.03f}).Stripes({kSnow, kSky}, 4).Move(0.31f, 0.55f, 0);
    // At a height of 3.1 the tower's radius is about 0.86, so sails at z -1.25 turn clear of the
    // wall.
    const Shape sails = (sail.Rosette(4).TurnZ(28) + Sphere(0.17f, kLow).Paint(kGold)).Move(0, 3.1f, -1.25f);
    // The door leans by 7 degrees to lie against the tower, which narrows by 0.4 over a height of
    // 3.2.
    return (body + Door(0.6f, 0.95f, kTeal).TurnX(7).Move(0, 0, -1.24f)).Shaded() + sails;
}

Shape Barn() {
    const Shape front = Gate(1.3f, 1.4f, kSnow) + RoundWindow(0.26f).Up(2.2f);
    return (Walls({3, 1.8f, 3.2f}, kCherry) + GableRoof({3, 1.4f, 3.2f}, kCream, kCherry).Up(1.8f) +
            OnFront(front, 3.24f) +
            OnSides(ShutteredWindow(0.5f, 0.55f, kSnow).Up(0.8f).Row(2, {1.4f, 0, 0}), 3))
        .Shaded();
}

Shape Haystack() {
    return (Lathe({{0.7f, 0}, {0.78f, 0.4f}, {0.55f, 0.95f}, {0.15f, 1.3f}, {0, 1.36f}}, kLow)
                .Gradient(kGold, kButter) +
            Flag(0.5f, kRose).Up(1.3f))
        .Shaded();
}

Shape Sheep() {
    const Shape wool = Puffs({{{0, 0.45f, 0}, 0.3f},
                              {{0.22f, 0.45f, 0.1f}, 0.25f},
                              {{-0.2f, 0.47f, 0.1f}, 0.25f},
                              {{0, 0.72f, -0.26f}, 0.13f}},
                             6)
                           .Paint(kSnow);
    const Shape face = Ellipsoid({0.15f, 0.16f, 0.15f}, 6) +
                       Ellipsoid({0.1f, 0.04f, 0.04f}, kTiny).Move(0.19f, 0.04f, 0).MirrorX();
    // The eyes lie just in front of the face, whose surface is at about z -0.136 there. Further
    // back they would vanish into it.
    const Shape eyes = Flat(outline::Circle(0.025f, 6)).Move(0.06f, 0.02f, -0.145f).MirrorX().Paint(kPlum);
    // One leg is mirrored across both axes to make four.
    return wool + (face.Paint(kPeach) + eyes).Move(0, 0.56f, -0.33f) +
           Rod(kZero, {0, 0.3f, 0}, 0.045f).Move(0.17f, 0, 0.1f).MirrorX().MirrorZ().Paint(kCocoa);
}

}  // namespace

void CountryLane(Stretch& stretch) {
    stretch.Pave(
        {.Light = Lighter(kSand, 0.55f), .Dark = Mix(Lighter(kSand, 0.3f), kBlush, 0.15f), .Kerb = kBiscuit});
    stretch.Lay(kGrass, Mix(kGrass, kLime, 0.25f));
    stretch.Hills(kGrass, kLeaf);
    // Eleven pieces over a length of 22 make each 2 long.
    stretch.Edge([](float length) { return RailFence(length, kSnow); }, 0.55f, 11);

    if (stretch.Variant == 0) {
        stretch.Put(Windmill(), kRightSide, 4.6f, 0.55f, 1.25f);
        // The gap between 0.31 and 0.62 leaves room for the fruit tree at 0.45.
        for (const float along : {0.1f, 0.17f, 0.24f, 0.31f, 0.62f, 0.69f, 0.76f, 0.83f})
            stretch.Put(Sunflower(), kLeft, 1.3f, along, 1.25f);
        stretch.Put(FruitTree(kCherry), kLeft, 3.4f, 0.45f, 1.3f);
    } else if (stretch.Variant == 1) {
        stretch.Put(Barn(), kLeft, 4.6f, 0.5f, 1.2f, 40);
        stretch.Scatter({Haystack(), Sheep(), Sheep()}, 3, 1.5f, 4, 1.2f);
    } else {
        stretch.Line(BlossomTree(kBlush), 2.6f, 2, 1.3f);
        stretch.Scatter({Sunflower(), Mushroom()}, 4, 1, 2.5f, 1.2f);
    }
    stretch.Scatter({RoundTree(kLeaf, stretch.Variant), PoplarTree(), RoundTree(kGrass, 3)}, 3, 2.6f, 7,
                    1.25f);
    stretch.Scatter({FarTree(), FarPine(), FarTree(kLime)}, 8, 7, 14, 1.3f);
    stretch.Scatter({Daisy(), Tulip(), Daisy(kButter), Tulip(kLilac)}, 14, 0.8f, 2.5f, 1.5f);
    stretch.Scatter({Bush()}, 2, 1.8f, 3.5f, 1.2f);
}

}  // namespace fw::content::runner
