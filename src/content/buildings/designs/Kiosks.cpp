/*
 * Builds small stalls and garden features, placing details by stacking the heights of the pieces
 * below them. Several designs add one small animated part, such as a bucket, bees, a note or a
 * bird, modelled around the point it hangs from, rests on or circles. That point is repeated as
 * the pivot, so a change to the supporting shape must be carried over by hand. The final table
 * gives the ids under which the builders are found.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design WishingWell() {
    const Shape well = Lathe({{0.62f, 0}, {0.62f, 0.5f}}, 10).Wedges({kStone, Lighter(kStone)}, 10) +
                       Torus(0.58f, 0.11f, 10, 4).Paint(kSnow).Up(0.52f) +
                       Disc(0.55f, 10).Paint(kWater.WithAlpha(0.5f)).Up(0.48f);
    const Shape frame = (Rod({0.6f, 0.5f, 0}, {0.6f, 1.65f, 0}, 0.06f).MirrorX() +
                         Rod({-0.75f, 1.3f, 0}, {0.75f, 1.3f, 0}, 0.045f, 4))
                            .Paint(kWood);
    // The origin is the top of the rope, and the pivot at 1.3 is the height of the crossbar, so
    // the bucket swings from the bar. The rope ends at -0.3, just inside the bucket, whose rim is
    // at -0.28.
    const Shape bucket =
        Rod(kZero, -kUp * 0.3f, 0.015f, 3).Paint(kSnow) + Cone(0.11f, 0.2f, 6, 0.15f).Paint(kGold).Up(-0.48f);
    return Design(Lawn(2, 2) + well + frame +
                  GableRoof({1, 0.6f, 1.35f}, kCornflower, kBiscuit).TurnY(90).Up(1.62f) +
                  FlowerShrub(0.2f, kRose).Move(0.68f, 0, -0.68f))
        .Rocking(bucket, kUp * 1.3f, kRight, 14);
}

Design LemonadeStall() {
    const Shape counter = Box({1.5f, 0.65f, 0.8f}).Open().Stripes({kButter, kSnow}, 7, kRight) +
                          Ledge(1.7f, 1, 0.08f, kMint).Up(0.65f);
    const Shape roof = Rod({0.74f, 0.7f, 0}, {0.74f, 1.85f, 0}, 0.04f, 4).MirrorX().Paint(kSnow) +
                       Awning(1.7f, 0.62f, kGold).MirrorZ().Up(1.9f);
    // Only the segmented disc is mirrored, which decorates both faces. The rind is 0.1 thick, so
    // its face is at 0.05 and the disc at 0.06 stays clear of it.
    const Shape slice = Extrude(outline::Circle(0.4f, 12), 0.1f).Paint(kGold) +
                        Disc(0.33f, 12).Wedges({kButter, kCream}, 12).TurnX(-90).Move(0, 0, -0.06f).MirrorZ();
    const Shape jug =
        Lathe({{0.12f, 0}, {0.18f, 0.14f}, {0.11f, 0.32f}, {0.14f, 0.38f}, {0, 0.36f}}, 7).Paint(kRose);
    const Shape glass = Cone(0.06f, 0.18f, kTiny, 0.085f).Open().Paint(kButter) +
                        Rod(kUp * 0.15f, {0.05f, 0.32f, 0}, 0.012f, 3).Paint(kCherry);
    // The 0.73 lift is the counter height 0.65 plus the 0.08 top, which sets the jug and glasses
    // on the surface.
    return Plot(2, 2, kSand) + counter + roof + slice.Up(2.2f) +
           (jug.Move(-0.4f, 0, -0.2f) + glass.Row(3, kRight * 0.22f).Move(0.28f, 0, -0.25f)).Up(0.73f);
}

Design IceCreamKiosk() {
    // The cuts at 0.48 and 0.96 split the tall side faces into three rows. Without them a face
    // would span the full height and could take only one colour.
    const Shape cone = Lathe({{0.5f, 0}, {0.78f, 1.45f}}, kMedium)
                           .Slice({kUp, -0.48f})
                           .Slice({kUp, -0.96f})
                           .PaintFaces([](const Vector3& p) {
                               // Wraps the angle into 0 to one full turn before converting it to a
                               // side number. Negative angles would otherwise truncate towards
                               // zero, giving the sides next to angle 0 the same index.
                               const int around =
                                   static_cast<int>(Repeat(std::atan2(p.z, p.x), kTau) / kTau * kMedium);
                               // Adding side and row gives a checkerboard. Side 3 at height 0.6 is
                               // in row 1, so the sum 4 is even and gives kSand; side 4 in that
                               // row gives 5 and kBiscuit.
                               return (around + static_cast<int>(p.y / 0.48f)) % 2 ? kBiscuit : kSand;
                           });
    const Shape hatch = Extrude(outline::Arch(0.66f, 0.62f), 0.4f).Paint(kSnow) +
                        OnFront(Slit(0.46f, 0.46f, kRose).Up(0.07f), 0.4f) +
                        Ledge(0.85f, 0.6f, 0.07f, kRose).Move(0, -0.05f, -0.05f);
    // The swirl starts at 1.38, inside the cone's 1.45 rim, and the cherry at 2.75 sinks into the
    // swirl's tip at 2.83, so neither join shows a gap.
    return Plot(2, 2, kBlush) + cone + hatch.Move(0, 0.62f, -0.56f) +
           Swirl(0.92f, 1.45f, kMint, 3, kMedium).Up(1.38f) +
           Sprinkles({0.92f, 0.36f, 0.92f}, 14, 0.13f).Up(1.54f) + Cherry(0.17f).Up(2.75f);
}

Design Beehive() {
    const Shape skep = Many(5, [](int i) {
        // Follows an ellipse, giving radii of about 0.74, 0.75, 0.71, 0.62 and 0.44 from the
        // bottom up. The root is real only while i stays below 4.8: a sixth coil would give (5 -
        // 0.6) / 4.2, above 1, and a negative number under the root.
        const float radius = 0.75f * std::sqrt(1 - std::pow((i - 0.6f) / 4.2f, 2.0f));
        // Coils are 0.35 tall but stacked every 0.3, so they overlap by 0.05. The last one closes
        // to radius 0 to cap the hive.
        return Lathe({{radius * 0.85f, 0},
                      {radius, 0.1f},
                      {radius * 0.97f, 0.23f},
                      {i < 4 ? radius * 0.7f : 0, 0.35f}},
                     10)
            .Gradient(kGold, kButter)
            .Up(0.3f * i);
    });
    const Shape entrance = Extrude(outline::Arch(0.5f, 0.55f), 0.3f).Paint(kBiscuit) +
                           Flat(outline::Arch(0.34f, 0.45f)).Paint(kCocoa).Move(0, 0, -0.165f);
    // Striped while upright and then laid along x, so the bands ring the body and the bee points
    // along its circular path.
    const Shape bee = Ellipsoid({0.11f, 0.16f, 0.11f}, 6).Stripes({kGold, kPlum}, 3).TurnZ(90) +
                      Flat(outline::Petal(0.13f, 0.22f, 6))
                          .TwoSided()
                          .TurnX(35)
                          .MirrorZ()
                          .Paint(kSnow.WithAlpha(0.3f))
                          .Up(0.06f);
    return Design(Lawn(2, 2) + RoundLedge(0.8f, 0.2f, kWood) + (skep + entrance.Move(0, 0, -0.64f)).Up(0.2f) +
                  Daisy(kRose).Scale(1.7f).Move(0.74f, 0, -0.72f).MirrorX())
        .Spinning(bee.Move(0, 0, -0.78f) + bee.Move(0, 0.4f, -0.62f).TurnY(160), kUp * 1.6f, kUp, 70);
}

Design Bandstand() {
    const Shape note = Ellipsoid({0.15f, 0.12f, 0.07f}, 6) +
                       Tube({{0.12f, 0, 0}, {0.12f, 0.5f, 0}, {0.3f, 0.36f, 0}}, 0.032f, 3, Ends::Open);
    const Shape drum = Cylinder(0.3f, 0.4f, kLow).Open().Stripes({kGold, kCherry, kCherry, kSnow}, 4);
    // The flat first profile closes the underside, so the roof does not look hollow from below.
    const Shape roof = Lathe({{0, 0}, {1.35f, 0}}, kMedium).Paint(kLilac) +
                       Valance(1.35f, 0.24f, {kSnow}, kMedium) +
                       Lathe({{1.35f, 0}, {1, 0.18f}, {0.85f, 0.55f}, {0.45f, 0.88f}, {0, 1}}, kMedium)
                           .Wedges({kViolet, kLilac}, kMedium) +
                       Knob(0.12f).Up(1.05f);
    // Six columns are 60 degrees apart and the 30-degree turn shifts them by half a gap. The roof
    // is raised by 1.6, the column height, and the whole group by the 0.3 floor.
    return Design(Lawn(3, 3) + RoundLedge(1.25f, 0.3f, kBlush, kMedium) +
                  Steps(0.7f, 2, kSnow).Move(0, 0, -1.02f) +
                  (Column(0.08f, 1.6f).Ring(6, 1.05f).TurnY(30) + drum + roof.Up(1.6f)).Up(0.3f))
        .Bobbing(note.Paint(kBerry), {0, 1.02f, -0.3f}, 0.08f);
}

Design Dovecote() {
    const Shape hole = Flat(outline::Arch(0.22f, 0.3f, 4)).Paint(kPlum).Move(0, 0, -0.02f) +
                       Box({0.3f, 0.04f, 0.3f}).Paint(kRose).Up(-0.04f);
    // The underside starts 0.25 below the house origin. Raised by 1.5 it reaches down to 1.25, so
    // it swallows the top of the 1.4 post.
    const Shape house = Lathe({{0, -0.25f}, {0.55f, 0}, {0.55f, 0.75f}}, kLow).Paint(kSnow) +
                        hole.Ring(4, 0.55f).Up(0.2f) + ConeRoof(0.6f, 0.95f, kRose, 2).Up(0.75f);
    const Shape bird = Ellipsoid({0.17f, 0.12f, 0.11f}, 6).Paint(kSky) +
                       Knob(0.09f, kSky).Move(0.12f, 0.13f, 0) +
                       Cone(0.035f, 0.09f, 3).TurnZ(-90).Paint(kTangerine).Move(0.19f, 0.13f, 0) +
                       Frond(0.12f, 0.22f, kCornflower).TurnZ(60).Move(-0.1f, 0, 0);
    const Shape bath = Lathe({{0.16f, 0}, {0.07f, 0.3f}, {0.32f, 0.46f}}, 7).Paint(kStone) +
                       Disc(0.31f, 7).Paint(kWater).Up(0.45f);
    // The post is thickened in x and z only, which keeps its height at 1.4.
    return Design(Lawn(2, 2) +
                  (LampPost(1.4f, kSnow).Scale(1.6f, 1, 1.6f) + house.Up(1.5f)).Move(-0.1f, 0, 0.1f) +
                  bath.Move(0.58f, 0, -0.55f) + FlowerShrub(0.24f, kButter).Move(-0.6f, 0, -0.6f))
        .Rocking(bird.Up(0.12f), {0.5f, 0.45f, -0.6f}, kForward, 16);
}

Design TeaTable() {
    const Shape table = Lathe({{0.22f, 0}, {0.05f, 0.12f}, {0.05f, 0.5f}}, 6).Paint(kSnow) +
                        Disc(0.48f, 10).Paint(kSnow).Up(0.6f) + Valance(0.48f, 0.16f, {kSky}, 10).Up(0.6f);
    const Shape chair = Cone(0.17f, 0.34f, 7, 0.22f).Open().Paint(kBlush) +
                        Extrude(outline::Heart(0.48f, 12), 0.06f).Paint(kRose).Move(0, 0.56f, 0.19f);
    const Shape cake =
        Cylinder(0.16f, 0.16f, 7).Open().Stripes({kCocoa, kBlush}, 2) + Knob(0.05f, kCherry).Up(0.2f);
    // The chair is moved out before turning, so it travels round the table with its heart-shaped
    // back still on the outer side; the mirror adds the opposite seat. The cake and cup stand at
    // 0.6, the height of the tabletop.
    return Plot(2, 2, kCream) + table + chair.Move(0, 0, 0.68f).TurnY(70).MirrorX() +
           Parasol(1.65f, 0.92f, kTeal) + cake.Move(0.16f, 0.6f, -0.24f) +
           Cone(0.05f, 0.1f, kTiny, 0.08f).Paint(kButter).Move(-0.24f, 0.6f, -0.18f);
}

}  // namespace

Designs Kiosks() {
    return {
        {"BuildingAT22", WishingWell}, {"BuildingAT23", LemonadeStall}, {"BuildingAT24", IceCreamKiosk},
        {"BuildingAT36", Beehive},     {"BuildingAT38", Bandstand},     {"BuildingAT40", Dovecote},
        {"BuildingAT42", TeaTable},
    };
}

}  // namespace fw::content
