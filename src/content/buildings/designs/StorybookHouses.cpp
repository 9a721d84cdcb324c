/*
 * Builds eight fairy-tale houses from turned, lofted and domed bodies, and lists them by id. A
 * design usually makes its main body first, sets details on the curved surface by radius, height
 * and angle, then adds a porch at the front, towards -z, and a few garden pieces. Those radii and
 * tilts are worked out from the body's profile, so a changed profile needs new values for whatever
 * sits on it. Several houses are lifted or shifted as one group at the end, which keeps their
 * inner offsets simple.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design ToadstoolHouse() {
    const Shape stalk = Lathe({{0.82f, 0}, {0.95f, 0.5f}, {0.85f, 1.1f}, {0.68f, 1.7f}}, 10).Paint(kCream);
    // A flat dome is turned to face the front and pushed out to 1.33, just inside the cap's radius
    // of 1.36. Only then does TurnX swing it upwards around the cap's centre, so rise acts as a
    // latitude. Turning before moving would tilt the spot without raising it.
    const auto spot = [](float radius, float rise, int count) {
        return Dome(radius, 0.06f, kLow).TurnX(-90).Paint(kSnow).Move(0, 0, -1.33f).TurnX(rise).Ring(count);
    };
    // The last lathe closes the cap's underside. Its inner radius of 0.6 is smaller than the
    // stalk's top of 0.68, so the stalk covers the hole.
    const Shape cap = Dome(1.36f, 1.36f, 16).Gradient(kCherry, Lighter(kCherry, 0.15f)) +
                      spot(0.27f, 24, 5).TurnY(20) + spot(0.23f, 58, 3).TurnY(-25) +
                      Lathe({{0.6f, 0}, {1.25f, -0.12f}, {1.36f, 0}}, 16).Paint(kSand);
    // Starting at 60 degrees, three portholes land at 60, 180 and 300, which leaves the front free
    // for the porch.
    return Lawn(3, 3) + stalk + cap.Scale(1, 0.9f, 1).Up(1.65f) + Porch(kWood, kCream).Move(0, 0, -0.55f) +
           OnRound(Porthole(0.18f), 0.94f, 0.85f, 60).Ring(3) +
           Chimney(0.24f, 0.6f, kCream).Move(0.6f, 2.5f, 0.3f) +
           Mushroom(kTangerine, 6).Scale(1.3f).Move(1.08f, 0, -1.05f) + Shrub(0.25f).Move(-1.05f, 0, -1.05f) +
           SteppingStones({0, -1.22f}, 1);
}

Design PumpkinHouse() {
    // The part of each rib behind z 0.1 is cut away before copying, because it would lie hidden
    // inside the pumpkin. The rest reaches 0.55 + 0.72 = 1.27 from the axis, the radius used for
    // the portholes.
    const Shape rib = Ellipsoid({0.56f, 1.02f, 0.72f}, kLow)
                          .Without([](const Vector3& p) { return p.z > 0.1f; })
                          .Gradient(kTangerine, Mix(kTangerine, kButter, 0.45f));
    const Shape stalk =
        Tube({{0, 0, 0}, {0.03f, 0.4f, 0}, {0.28f, 0.7f, 0}}, {0.26f, 0.14f, 0.12f}, 6, Ends::Flat)
            .Paint(kPine);
    const Shape tendril =
        Tube(path::Helix(0.14f, 0.08f, 0.6f, 2, 12), 0.025f, 3, Ends::Open).TurnZ(40).Paint(kLeaf);
    const Shape top = stalk + tendril + Frond(0.6f, 0.95f).TurnX(-72).Ring(4).TurnY(25).Up(0.12f) +
                      Disc(0.6f, 6).Paint(kTangerine);
    const Shape small = Ellipsoid({0.27f, 0.2f, 0.27f}, kLow).Wedges({kTangerine, kPeach}, kLow).Up(0.22f) +
                        Rod(kUp * 0.4f, {0.03f, 0.52f, 0}, 0.035f, 3).Paint(kPine);
    return Lawn(3, 3) +
           (rib.Ring(9, 0.55f).Up(0.98f) + top.Up(1.85f) + Porch(kViolet, kButter).Move(0, 0, -0.88f) +
            OnRound(Porthole(0.2f, kButter), 1.27f, 1.15f, 40).MirrorX().MirrorZ())
               .Move(0, 0, 0.08f) +
           small.Move(1.13f, 0, -1.13f);
}

Design TeapotHouse() {
    const Color china = Lighter(kSky, 0.15f);
    // The profile stops at radius 0.8 and height 2.15 without closing; the lid, lifted to that
    // height, covers the opening.
    const Shape pot = Lathe({{0.9f, 0}, {1.25f, 0.5f}, {1.34f, 1.1f}, {1.18f, 1.7f}, {0.8f, 2.15f}}, 14)
                          .Gradient(china, Lighter(china));
    const Shape lid = Torus(0.82f, 0.09f, 14, 4).Paint(kGold) +
                      Dome(0.8f, 0.5f, 14).Wedges({kRose, kBlush}, 14) +
                      Sphere(0.2f, kLow).Paint(kGold).Up(0.62f);
    // The spout begins at x 1.1, inside the pot, whose wall is about 1.29 from the axis at that
    // height. This hides the joint.
    const Shape spout =
        Tube(path::Smooth({{1.1f, 0.75f, 0}, {1.55f, 1.15f, 0}, {1.65f, 1.8f, 0}, {1.85f, 2.15f, 0}}, 2),
             {0.36f, 0.22f, 0.14f}, 7, Ends::Flat)
            .Paint(china);
    // The arc bulges towards -x and both its ends fall at about x -1.08, inside the pot, so the
    // open tube ends stay out of sight.
    const Shape handle =
        Tube(path::Arc(0.56f, 70, 290, 7), 0.12f, 6, Ends::Open).Paint(kGold).Move(-1.27f, 1.25f, 0);
    const Shape flowers = Floret(0.2f, kSnow).TurnX(22).Ring(7, 1.21f).Up(1.72f);
    const Shape cup =
        Lathe({{0.18f, 0}, {0.34f, 0.16f}, {0.38f, 0.42f}}, kLow).Paint(kBlush) +
        Disc(0.37f, kLow).Paint(kWood).Up(0.38f) +
        Tube(path::Arc(0.13f, -100, 100, 4), 0.035f, 4, Ends::Open).Paint(kGold).Move(0.36f, 0.26f, 0);
    // Portholes at 45 degrees and every quarter turn from there avoid the porch, the spout and the
    // handle. The smoke is placed near the spout's mouth and is lifted with the pot.
    return Plot(4, 4, kBlush) + Slab(outline::Scallop(1.8f, 12, 0.2f, 3), 0.12f).Paint(kSnow) +
           (pot + lid.Up(2.15f) + spout + handle + flowers + Smoke().Move(1.65f, 2.25f, 0) +
            Porch(kRose, china).Move(0, 0, -0.95f) + OnRound(Porthole(0.22f), 1.35f, 1.05f, 45).Ring(4))
               .Up(0.1f) +
           cup.Move(1.35f, 0.08f, -1.45f);
}

Design BootHouse() {
    const Color leather = kLilac;
    const Shape sole = Slab(outline::Rectangle(3.6f, 1.85f, 0.8f, 3), 0.26f, 0.05f).Paint(kBiscuit);
    // The dome is cut at x -0.8, where the leg stands, and the toe cap is chosen by x above 0.8.
    // Both tests use positions before the move, so the cap's border ends up at x 1.15.
    const Shape foot = Dome(1, 1.3f, 16)
                           .Scale(1.4f, 1, 0.86f)
                           .Slice({kRight, -0.8f})
                           .PaintFaces([&](const Vector3& p) { return p.x > 0.8f ? kSnow : leather; })
                           .Move(0.35f, 0.2f, 0);
    const Shape leg = Lathe({{0.88f, 0}, {0.76f, 1.3f}, {0.84f, 2.3f}}, kMedium).Paint(leather) +
                      Torus(0.84f, 0.14f, kMedium, 4).Paint(kSnow).Up(2.25f) +
                      ConeRoof(0.85f, 1.4f, kBerry, 3).TurnZ(6).Up(2.4f) +
                      Porch(kButter, leather).Move(0, 0.15f, -0.5f) +
                      OnRound(Porthole(0.21f), 0.83f, 1.72f).MirrorZ();
    // Every lace is a crossed pair, made by mirroring one slanted rod. The turns about z lay them
    // along the boot, from upright on the leg to nearly flat on the foot.
    const Shape lace = Rod({0, -0.13f, -0.32f}, {0, 0.13f, 0.32f}, 0.04f, 3).MirrorZ().Paint(kButter);
    const Shape laces = lace.Move(-0.02f, 1.7f, 0) + lace.TurnZ(80).Move(0.3f, 1.5f, 0) +
                        lace.TurnZ(70).Move(0.72f, 1.46f, 0) +
                        Bow(0.8f, kButter).TurnY(-60).Move(0.08f, 2, -0.1f);
    return Lawn(4, 3) +
           (sole + foot + leg.Move(-0.85f, 0.1f, 0) + laces +
            Porthole(0.24f).TurnX(15).TurnY(-15).Move(0.6f, 0.72f, -0.82f).MirrorZ())
               .Move(0, 0, 0.25f) +
           FlowerShrub(0.27f, kRose).Move(1.45f, 0, -1.05f) + SteppingStones({-0.85f, -1}, 2);
}

Design CupcakeHouse() {
    // A star with 12 points has 24 sides, so 24 wedges in two colours give the sides of the pleats
    // alternating shades.
    const Shape paper =
        Loft(outline::Star(1, 12, 0.92f), {{0.9f, 0}, {1.15f, 1.4f}}).Wedges({kTeal, kMint}, 24);
    // The topping is lifted by 1.33, below the paper's rim at 1.4, so the rim hides its lower
    // edge. Each band of sprinkles is narrower the higher it sits, to follow the swirl.
    const Shape topping = Swirl(1.35f, 1.6f, kBlush, 3, 14) +
                          Sprinkles({1.34f, 0.4f, 1.34f}, 16, 0.17f).Up(0.17f) +
                          Sprinkles({0.97f, 0.4f, 0.97f}, 12, 0.17f).Up(0.64f) + Cherry(0.27f).Up(1.5f);
    const Shape wafer = Tube({kZero, kUp * 1.1f}, 0.1f, 6, Ends::Flat)
                            .Stripes({kCocoa, kCream}, 5)
                            .TurnZ(-28)
                            .Move(0.55f, 2.1f, 0.2f);
    return Plot(3, 3, kCream) + paper + topping.Up(1.33f) + wafer + Porch(kBerry, kSnow).Move(0, 0, -0.7f) +
           OnRound(Porthole(0.18f), 1.08f, 0.8f, 60).Ring(3) +
           Lollipop(0.6f, 0.22f, kViolet).Move(1.15f, 0, -1.15f).MirrorX();
}

Design StrawberryHouse() {
    const Outline profile{{0.95f, 0}, {1.35f, 0.7f}, {1.55f, 1.5f}, {1.45f, 2.1f}, {0.95f, 2.6f}, {0, 2.75f}};
    const Shape seed = Flat(outline::Petal(0.12f, 0.2f, 6)).Paint(kButter).TurnZ(180);
    // Each row is tilted to the slope of the profile at its height: outwards below the widest
    // point at 1.5, inwards above it. From (0.95, 0) to (1.35, 0.7) the slope is about 30 degrees,
    // hence -28. Ring radii lie about 0.02 outside the berry. The 20-degree turn is half of the 40
    // between nine seeds, which staggers the middle row.
    const Shape seeds = seed.TurnX(-28).Ring(9, 1.27f).Up(0.52f) +
                        seed.TurnX(-13).Ring(9, 1.48f).TurnY(20).Up(1.15f) +
                        seed.TurnX(10).Ring(9, 1.49f).Up(1.98f);
    // The bend grows with the square of the distance from the leaf's root: 0.3 at y 1, but only
    // 0.075 at 0.5. It is applied while the leaf is upright; TurnX then lays the leaf down and the
    // forward bend becomes a droop.
    const Shape leaves =
        Frond(0.8f, 1.6f)
            .Warp([](const Vector3& p) { return p - kForward * (0.3f * p.y * p.y); })
            .TurnX(-78)
            .Ring(7)
            .Up(2.8f) +
        Tube({{0, 2.7f, 0}, {0.03f, 3.2f, 0}, {0.25f, 3.55f, 0}}, {0.2f, 0.12f}, 6, Ends::Flat).Paint(kPine);
    const Shape berry = Lathe(profile, 16).Gradient(kCherry, Mix(kCherry, kRose, 0.5f)) + seeds + leaves +
                        Porch(kMint, kSnow, 0.7f).Move(0, 0, -0.85f) +
                        OnRound(Porthole(0.26f), 1.54f, 1.5f, 34).MirrorX().MirrorZ();
    return Lawn(4, 4) + berry.Move(0, 0, 0.2f) +
           FlowerHead(0.42f, kSnow).TurnX(45).Move(-0.6f, 2.98f, -0.55f) +
           FlowerShrub(0.32f, kSnow).Move(1.45f, 0, -1.45f).MirrorX() + SteppingStones({0, -1.65f}, 1);
}

Design GingerbreadHouse() {
    const Color dough = Mix(kWood, kBiscuit, 0.35f);
    // The lollipop gets a stick length of 0, as only its head is wanted as an ornament on the
    // gable.
    const Shape front = Door(0.62f, 1.05f, kRose) + HeartWindow(0.42f).Move(0.85f, 0.85f, 0).MirrorX() +
                        Lollipop(0, 0.32f, kTeal).Move(0, 1.9f, -0.05f);
    // The index gives 0, 3, 2 and 5 for the four drops, so no colour repeats, and the remainder
    // keeps it below 6. They sit along the ridge, near 1.4 + 1.5 = 2.9, from z -0.82 to 0.83.
    const Shape gumdrops = Many(4, [](int i) {
        return Dome(0.17f, 0.28f, 6).Paint(kRainbow[(i * 3 + i / 2 * 2) % 6]).Move(0, 3, 0.55f * i - 0.82f);
    });
    const Shape house = GabledHouse({2.6f, 1.4f, 1.7f}, 1.5f, dough, Lighter(kBlush, 0.45f)) +
                        OnFront(front, 1.7f) + gumdrops +
                        Chimney(0.34f, 0.9f, kCocoa).Move(-0.75f, 1.85f, 0.3f);
    // The cane is flipped in x before it is moved, which turns its hook the other way without
    // changing its place; MirrorX then makes the matching one.
    return Plot(4, 3, kSnow) + house.Move(0, 0, 0.35f) +
           CandyCane(1.4f, 0.08f).Scale(-1, 1, 1).Move(1.78f, 0, -0.9f).MirrorX() +
           Runner(0.7f, 0.9f, -0.95f, kBlush) +
           Dome(0.17f, 0.3f, 6).Paint(kMint).Row(2, kForward * 0.4f).Move(0.62f, 0, -1).MirrorX();
}

// The icing overhangs the sponge by 0.05 and closes the top at height + 0.1. A tier placed above
// must therefore start a little under that sum.
Shape CakeTier(float radius, float height, const Color& sponge, const Color& icing) {
    return Lathe({{radius, 0}, {radius, height}}, 14).Paint(sponge) +
           Lathe({{radius + 0.05f, 0}, {radius - 0.06f, 0.1f}, {0, 0.1f}}, 14).Paint(icing).Up(height) +
           Valance(radius + 0.05f, 0.3f, {icing}, 14).Up(height);
}

Design CakeHouse() {
    // The flame is the only part that flutters. It starts at 0.58, slightly inside the 0.6 candle,
    // and is joined to it before Ring, so each copy has its own flame.
    const Shape candle = Lathe({{0.08f, 0}, {0.08f, 0.6f}}, kTiny).Stripes({kSky, kSnow}, 3) +
                         Fluttering(Lathe({{0, 0}, {0.1f, 0.1f}, {0, 0.34f}}, kTiny)
                                        .Gradient(kTangerine.WithAlpha(0), kButter.WithAlpha(0)),
                                    0.04f, kUp)
                             .Up(0.58f);
    const Shape window = Slit(0.32f, 0.48f);
    // Tier offsets follow from the heights: the first icing ends at 1.45 + 0.1 = 1.55 and the
    // second tier starts at 1.52; that one ends at 1.52 + 1.05 + 0.1 = 2.67 and the third starts
    // at 2.65. Changing a lower tier means moving those above it.
    const Shape cake = CakeTier(1.6f, 1.45f, kBlush, kSnow) + Porch(kViolet, kSnow).Move(0, 0, -1.25f) +
                       OnRound(ArchWindow(0.4f, 0.6f), 1.6f, 0.42f, 42).MirrorX() +
                       OnRound(window, 1.6f, 0.45f, 100).MirrorX() +
                       (CakeTier(1.15f, 1.05f, kMint, kRose) + window.Ring(6, 1.15f).Up(0.17f) +
                        Knob(0.15f, kCherry).Ring(9, 1.4f).Up(0.1f))
                           .Up(1.52f) +
                       (CakeTier(0.72f, 0.85f, kButter, kSnow) + HeartDecal(0.34f).Ring(5, 0.72f).Up(0.33f) +
                        candle.Ring(3, 0.4f).Up(0.9f))
                           .Up(2.65f);
    return Plot(4, 4, kLilac) + Slab(outline::Scallop(1.92f, 12, 0.2f, 3), 0.12f).Paint(kSnow) +
           cake.Up(0.1f);
}

}  // namespace

// Pairs each id with the function itself, not with its result, so making the list builds no house.
// A new design has to be added here to be found.
Designs StorybookHouses() {
    return {
        {"BuildingAT02", ToadstoolHouse},   {"BuildingAT05", PumpkinHouse}, {"BuildingAT11", TeapotHouse},
        {"BuildingAT25", BootHouse},        {"BuildingAT28", CupcakeHouse}, {"BuildingAT32", StrawberryHouse},
        {"BuildingAT46", GingerbreadHouse}, {"BuildingAT53", CakeHouse},
    };
}

}  // namespace fw::content
