/*
 * Assembles tents, rides and a ship from kit shapes, with most motion split into separate animated
 * parts. A static base is built first, then rotating, rocking or bobbing pieces are attached with
 * a pivot, an axis where needed, and an amount. Carousel and BigWheel go on adding parts in a
 * loop, so they keep the Design in a variable and return it at the end. Parts given to one
 * animation call move as one body, which is how rigging stays with its hull and a basket with its
 * balloon. The closing table exposes the builders by id.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

// The wall leans inward while the roof keeps the full radius, which forms the eaves. For radius
// 2.75 the wall runs from about 2.67 to 2.48, so the roof overhangs by about 0.28. Using the same
// wedge count for geometry and colour puts colour changes on edges, and an even count lets the two
// colours alternate without a matching pair at the seam.
Shape Tent(float radius, float wallHeight, float roofHeight, const Color& color, int wedges) {
    return Lathe({{radius * 0.97f, 0}, {radius * 0.9f, wallHeight}}, wedges).Wedges({kSnow, color}, wedges) +
           TentRoof(radius, roofHeight, color, kSnow, wedges).Up(wallHeight) +
           Flag(0.5f + radius * 0.2f, kGold).Up(wallHeight + roofHeight - 0.1f);
}

Shape TentDoor(float width, float height) {
    return Flat(outline::Arch(width, height)).Gradient(kViolet, kPlum).Move(0, 0, -0.02f) +
           Frame(outline::Arch(width, height), 0.14f, 0.1f).Paint(kGold).Above();
}

Design BigTop() {
    // One unit deep and centred at z -2.1, the entrance runs from -2.6 to -1.6. The tent's wall
    // starts at 0.55 - 2.67 = -2.12, so the passage pierces it and leaves no opening between them.
    const Shape entrance = Extrude(outline::Arch(1.7f, 2, 8), 1).Open().Paint(kCornflower) +
                           OnFront(TentDoor(1.1f, 1.55f), 1) + PlumpStar(0.48f).Move(0, 2.3f, -0.45f);
    const Shape booth = Tent(0.8f, 1.2f, 1, kCornflower, kLow) + OnRound(TentDoor(0.4f, 0.8f), 0.77f, 0);
    // Five flags are 72 degrees apart, and the 36-degree turn moves them by half a step. The small
    // second roof starts at 3.75, below the main peak at 4.4, so it reads as an upper tier.
    const Shape big = Tent(2.75f, 1.9f, 2.5f, kCherry, 20) +
                      Torus(2.73f, 0.09f, 20, 3).Paint(kGold).Up(1.92f) +
                      Flag(0.6f, kCornflower).Ring(5, 2.6f).TurnY(36).Up(1.95f) +
                      TentRoof(0.85f, 0.9f, kGold, kCornflower, 10).Up(3.75f) +
                      Bunting({0.8f, 3.7f, -0.3f}, {2.5f, 2.3f, -2.9f}, 7).MirrorX();
    return Plot(7, 7, kSand) + big.Move(0, 0, 0.55f) + entrance.Move(0, 0, -2.1f) +
           booth.Move(2.5f, 0, -2.4f).MirrorX() + Runner(1.1f, 0.85f, -3, kCherry) +
           (Balloon({0.1f, 1.3f, 0}, 0.24f, kRose) + Balloon({-0.25f, 1.05f, 0}, 0.22f, kButter))
               .Move(1.3f, 0, -3)
               .MirrorX();
}

Design SailingShip() {
    // Listed as x and length, with the single bow point at -3.3 and the flat stern at 3. The same
    // outline drives the hull, the deck surface and the gold rim, so editing it here keeps the
    // three in agreement.
    const Outline deck{{0, -3.3f}, {0.75f, -2.5f}, {1.25f, -1.3f}, {1.38f, 0.3f},   {1.28f, 1.9f},  {0.9f, 3},
                       {-0.9f, 3}, {-1.28f, 1.9f}, {-1.38f, 0.3f}, {-1.25f, -1.3f}, {-0.75f, -2.5f}};
    // The loft pairs are scale and height: the hull is 72 percent of the outline at the water and
    // full size at 1.4. The deck lies at 1.3, slightly below the edge, and the cabin and rig are
    // raised by the same 1.3.
    const Shape hull =
        (Loft(deck, {{0.72f, 0}, {0.9f, 0.5f}, {1, 1.4f}}).Stripes({kViolet, kSnow, kRose, kRose}, 4) +
         Flat(deck).TurnX(90).Paint(kSand).Up(1.3f) +
         Loop(path::Of(deck), 0.09f, 4).TurnX(90).Paint(kGold).Up(1.42f));
    const Shape cabin = Walls({1.7f, 0.95f, 1.3f}, kCream, kGold) +
                        Ledge(1.95f, 1.55f, 0.14f, kViolet).Up(0.95f) + PlainWindows({1.7f, 1, 1.3f}) +
                        OnFront(Slit(0.45f, 0.75f, kViolet), 1.3f) + Lantern(kGold).Move(0, 1.12f, 0.4f);
    const auto sail = [](float width, float height, const Color& color) {
        // u runs across and v upwards. The width shrinks to 80 percent at the top, and the two
        // sines push the cloth forward: z is -0.1 along the top and bottom edges and reaches -0.48
        // in the centre.
        const Shape cloth = Surface(5, 3, [=](float u, float v) {
            return Vector3((u - 0.5f) * width * (1 - 0.2f * v), v * height,
                           -0.1f - 0.38f * std::sin(v * kPi) * (0.5f + 0.5f * std::sin(u * kPi)));
        });
        return cloth
                   .PaintFaces([&](const Vector3& p) {
                       // Undoes the taper to recover u from x, then picks one of five columns. For
                       // a face at x 0 this is 0.5 * 5 = 2.5, column 2, which is even and takes
                       // the sail colour; columns 1 and 3 are white. It reads local coordinates,
                       // so painting has to come before the sail is raised or turned.
                       return static_cast<int>((p.x / (width * (1 - 0.2f * p.y / height)) + 0.5f) * 5) % 2
                                  ? kSnow
                                  : color;
                   })
                   .TwoSided() +
               Rod({-width * 0.46f, height, -0.08f}, {width * 0.46f, height, -0.08f}, 0.05f, 4).Paint(kWood);
    };
    const auto mast = [](float height) {
        return Rod(kZero, kUp * height, 0.08f).Paint(kWood) + Flag(0.7f, kBerry).Up(height - 0.05f);
    };
    // Sails turn about their mast while it still stands at the origin, and the mast is moved
    // afterwards. In the opposite order they would swing around the ship's centre. The upper sail
    // starts at 3.05, clear of the lower one's top at 2.8.
    const Shape rig =
        (mast(4.4f) + (sail(2.9f, 1.9f, kRose).Up(0.9f) + sail(1.9f, 1.1f, kLilac).Up(3.05f)).TurnY(-28))
            .Move(0, 0, 0.4f) +
        (mast(3) + sail(2.1f, 1.7f, kSky).Up(0.8f).TurnY(-28)).Move(0, 0, -1.7f) +
        Bunting({0, 4.3f, 0.4f}, {0, 1.5f, 2.7f}, 6) + Rod({0, 0, -3}, {0, 0.5f, -3.6f}, 0.07f).Paint(kWood) +
        PlumpStar(0.3f).TurnY(-60).Move(0, 0.6f, -3.6f);
    // Placed singly because the hull curves. At height 1.02 the hull scale is about 0.96, so the
    // side near z 0.3 is at about 1.32 and the 1.34 window stands just outside it.
    const Shape portholes = Glazing(outline::Circle(0.15f, 6), kGold)
                                .TurnY(-90)
                                .At({{1.28f, 1.02f, -0.7f}, {1.34f, 1.02f, 0.3f}, {1.29f, 1.02f, 1.3f}})
                                .MirrorX();
    const Shape foam = Dome(0.35f, 0.22f, 6)
                           .Paint(kSnow)
                           .At({{0.7f, 0, -2.1f}, {1.2f, 0, -0.6f}, {1.2f, 0, 1.4f}})
                           .MirrorX();
    // Water and foam stay still. Everything aboard shares one rocking part, because separate parts
    // could drift against each other.
    return Design(Plot(4, 8, kWater) + foam)
        .Rocking(hull + portholes + (cabin.Move(0, 0, 2.1f) + rig).Up(1.3f), {0, 0, 0.1f}, kForward, 2.5f);
}

/// Faces +x, centred on its back.
Shape HobbyHorse(const Color& coat, const Color& mane) {
    // Front and hind legs splay in opposite directions along x, giving a galloping pose. They join
    // the body before painting, so one coat colour covers both, while mane and tail form a second
    // group.
    const Shape legs = Tube({{0.2f, -0.05f, 0}, {0.42f, -0.36f, 0}}, 0.075f, 4, Ends::Open) +
                       Tube({{-0.2f, -0.05f, 0}, {-0.4f, -0.38f, 0}}, 0.075f, 4, Ends::Open);
    const Shape body = Ellipsoid({0.38f, 0.21f, 0.19f}, 6) + Rod({0.2f, 0, 0}, {0.34f, 0.36f, 0}, 0.11f, 4) +
                       Ellipsoid({0.24f, 0.15f, 0.14f}, 6).TurnZ(-20).Move(0.44f, 0.38f, 0) + legs;
    const Shape hair =
        Tube({{0.42f, 0.54f, 0}, {0.2f, 0.44f, 0}, {0.1f, 0.16f, 0}}, {0.05f, 0.1f, 0.04f}, 4, Ends::Open) +
        Tube({{-0.33f, 0.08f, 0}, {-0.52f, 0.08f, 0}, {-0.6f, -0.25f, 0}}, {0.04f, 0.1f, 0}, 4, Ends::Open);
    return body.Paint(coat) + hair.Paint(mane) +
           Flat(outline::Circle(0.035f, 4)).Paint(kPlum).Move(0.43f, 0.42f, -0.135f).MirrorZ();
}

Design Carousel() {
    constexpr int kHorses = 5;
    const Shape column = Lathe({{0.55f, 0}, {0.45f, 2.4f}}, 10).Wedges({kSky, kSnow}, 10);
    const Shape canopy = TentRoof(2.25f, 1.4f, kRose, kCream, 16) + Torus(2.22f, 0.07f, 16, 3).Paint(kGold) +
                         Knob(0.16f).Up(1.42f) + Flag(0.7f, kViolet).Up(1.5f);
    // The pole ring uses the same count and radius, 1.5, as the horses below; keep the two in step
    // or the horses leave their poles.
    const Shape ride = RoundLedge(2.05f, 0.18f, kBlush, 16) + column +
                       Rod(kZero, kUp * 2.5f, 0.035f, 4).Paint(kGold).Ring(kHorses, 1.5f) + canopy.Up(2.5f);
    Design design =
        Design(Plot(5, 5, kCream) + RoundLedge(2.3f, 0.2f, kLilac, 16)).Spinning(ride, kUp * 0.2f, kUp, -22);
    for (int i = 0; i < kHorses; ++i) {
        // The float constant comes first, so the division is not an integer one; five horses stand
        // 72 degrees apart.
        const float turn = 360.0f * i / kHorses;
        // Turning the horse by the same angle as its position keeps it facing along the circle.
        // The mane index (i * 5) % 6 gives 0, 5, 4, 3, 2, so no two horses share a palette entry;
        // it needs at least six colours in the palette.
        const Shape horse =
            HobbyHorse(i % 2 ? kButter : kSnow, Darker(kRainbow[(i * 5) % 6], 0.1f)).Scale(1.15f).TurnY(turn);
        design.Bobbing(horse, FromEuler(0, turn, 0) * Vector3(0, 1.15f, -1.5f), 0.16f, 1);
    }
    return design;
}

Design BigWheel() {
    constexpr int kCars = 8;
    constexpr float kRadius = 2.25f;
    constexpr float kSpeed = 12;
    const Vector3 axle(0, 3.65f, 0.6f);
    // Mirrored around the origin first, then moved to the axle. Moving first would mirror the legs
    // about the wrong plane and separate the pairs.
    const Shape leg = Rod({1.6f, 0, 1.25f}, {0, axle.y, 0.72f}, 0.11f)
                          .MirrorX()
                          .MirrorZ()
                          .Paint(kViolet)
                          .Move(0, 0, axle.z);
    const Shape booth = Walls({1, 1.1f, 0.9f}, kButter) + TentRoof(0.8f, 0.7f, kRose, kSnow, kLow).Up(1.2f) +
                        OnFront(Slit(0.45f, 0.45f).Up(0.45f), 0.9f);
    // One spoke per car, from the shared count, so the cars hang at spoke ends.
    const Shape rim = Torus(kRadius, 0.1f, 16, 3).TurnX(90).Paint(kRose) +
                      Rod(kZero, kUp * kRadius, 0.045f, 3).Rosette(kCars).Paint(kSnow);
    const Shape wheel = rim.Move(0, 0, 0.5f).MirrorZ() +
                        Rod(-kForward * 0.8f, kForward * 0.8f, 0.14f).Paint(kGold) +
                        Disc(1, 16).Wedges({kSky, kSnow}, 16).TurnX(-90).Move(0, 0, -0.56f).TwoSided() +
                        PlumpStar(0.62f).Move(0, 0, -0.9f);
    Design design = Design(Plot(6, 6, kMint) + Ledge(3.8f, 3, 0.2f, kCream).Move(0, 0, axle.z) + leg +
                           booth.Move(2, 0, -2) + Runner(1, 2, -1.9f, kSand) +
                           Sapling(1.5f, kBlush).Move(-2.1f, 0, -2.1f))
                        .Spinning(wheel, axle, kForward, kSpeed);
    for (int i = 0; i < kCars; ++i) {
        const Color& color = kRainbow[i % kRainbow.size()];
        // Modelled below its origin, which is the suspension point. The lowest car is at 3.65 -
        // 2.25 - 0.95 = 0.45, leaving 0.25 above the 0.2 platform; a larger radius needs a higher
        // axle.
        const Shape car = Lathe({{0, -0.95f}, {0.34f, -0.88f}, {0.46f, -0.52f}}, 7).Paint(color) +
                          Disc(0.44f, 7).Paint(kCream).Up(-0.58f) +
                          Rod(kZero, -kUp * 0.6f, 0.03f, 3).Paint(kGold) +
                          Lathe({{0.46f, -0.16f}, {0.3f, 0.04f}, {0, 0.14f}}, 7).Paint(color);
        // Spins at the opposite speed to the wheel, which cancels the wheel's turn and keeps the
        // car upright. Both values derive from kSpeed, so changing it preserves the balance.
        design.Spinning(car, axle + FromEuler(0, 0, 360.0f * i / kCars) * kUp * kRadius, kForward, -kSpeed,
                        1);
    }
    return design;
}

Design HotAirBalloon() {
    const Shape envelope =
        Lathe(
            {{0.4f, 0}, {1.05f, 0.7f}, {1.52f, 1.4f}, {1.62f, 2}, {1.35f, 2.65f}, {0.75f, 3.08f}, {0, 3.2f}},
            18)
            .Wedges({kRainbow.begin(), kRainbow.end()}, 18) +
        Torus(0.42f, 0.08f, kLow, 4).Paint(kGold) + Valance(1.65f, 0.3f, {kSnow}, 18).Up(1.85f) +
        Flag(0.55f, kBerry).Up(3.15f);
    // The ropes climb from the rim at 0.6 to height 1.45 and radius 0.4, where the envelope's
    // mouth is placed. The 45-degree turn keeps them away from the heart on the front.
    const Shape basket = Lathe({{0, 0}, {0.45f, 0}, {0.56f, 0.6f}}, kLow).Stripes({kBiscuit, kSand}, 3) +
                         Torus(0.56f, 0.07f, kLow, 4).Paint(kWood).Up(0.6f) +
                         Disc(0.52f, kLow).Paint(kCocoa).Up(0.5f) + HeartDecal(0.3f).Move(0, 0.3f, -0.53f) +
                         Rod({0, 0.6f, -0.54f}, {0, 1.45f, -0.4f}, 0.022f, 3).Ring(4).TurnY(45).Paint(kSnow);
    const Shape pad = RoundLedge(1.35f, 0.16f, kSnow, 14) + StarDecal(1.1f, kBlush).TurnX(90).Up(0.16f) +
                      Flag(0.9f, kSky).Ring(4, 2).TurnY(45);
    // Resting at 0.45 with a bob of 0.2, the basket stays at 0.25 or higher, above the 0.16 pad.
    return Design(Lawn(4, 4) + pad).Bobbing(basket + envelope.Up(1.45f), kUp * 0.45f, 0.2f);
}

}  // namespace

Designs Fairground() {
    return {
        {"BuildingAT16", BigTop},   {"BuildingAT20", SailingShip},   {"BuildingAT26", Carousel},
        {"BuildingAT48", BigWheel}, {"BuildingAT39", HotAirBalloon},
    };
}

}  // namespace fw::content
