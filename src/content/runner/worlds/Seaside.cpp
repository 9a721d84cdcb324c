/*
 * Lays out a beach on both sides of the road with the sea beyond it. The local functions model
 * palms, parasols, huts, a lighthouse, a sandcastle and boats, and Seaside places them by the
 * variant. Sand ends and water begins at one shared distance. There are no hills, so the view
 * stays open to the horizon.
 */
#include "content/kit/Wind.h"
#include "content/runner/worlds/Stretch.h"

namespace fw::content::runner {
namespace {

using namespace kit;

constexpr float kShore = 4.6f;

Shape Palm() {
    // The trunk ends here and the leaves are moved here, so both follow if it changes.
    const Vector3 crown(0.5f, 3, 0);
    const Shape trunk =
        Tube(path::Smooth(Path{kZero, {0.1f, 1.5f, 0}, crown}, 3), {0.2f, 0.12f}, 6, Ends::Open)
            .Stripes({kBiscuit, kWood}, 6);
    // A frond runs outwards along v. Its width shrinks to nothing at the tip, where the sine
    // reaches pi. It rises to about 0.27 a third of the way along and then droops to -0.6, with
    // the edges hanging lower than the middle.
    const Shape frond = Surface(2, 4, [](float u, float v) {
        const float across = (u - 0.5f) * std::sin((0.12f + 0.88f * v) * kPi);
        return Vector3(0.7f * across, 1.5f * v - 2.1f * v * v - 0.35f * std::abs(across), 1.6f * v);
    });
    const Shape leaves = frond.Gradient(kLeaf, kLime, kForward).TwoSided().LitFrom(kUp, 0.6f).Ring(7);
    return Swaying(
        trunk + (leaves + Sphere(0.14f, kTiny).Up(-0.12f).Ring(3, 0.17f).Paint(kCocoa)).Move(crown), 0.1f);
}

Shape Parasol(const Color& color) {
    // The towel is added after the parasol is tilted, so it stays flat on the sand.
    const Shape towel = Box({0.6f, 0.02f, 1.1f}).Stripes({kSnow, color}, 5, kForward).Move(0.4f, 0, -0.2f);
    return (Rod(kZero, kUp * 1.5f, 0.03f).Paint(kSnow) + TentRoof(0.85f, 0.4f, color).Up(1.4f)).TurnZ(-10) +
           towel;
}

Shape BeachHut(const Color& color) {
    return (Box({1.5f, 1.5f, 1.4f}).Stripes({color, kSnow}, 7, kRight) +
            GableRoof({1.5f, 0.7f, 1.4f}, color, kSnow).Up(1.5f) + OnFront(Door(0.6f, 1.1f, kButter), 1.4f))
        .Shaded();
}

Shape Lighthouse() {
    const Shape lantern =
        Cylinder(0.45f, 0.6f, kLow).Paint(kButter.WithAlpha(0)) + ConeRoof(0.5f, 0.7f, kCherry).Up(0.6f);
    return (Hill(1.8f, 0.6f, kSand, kMedium) + Cone(0.95f, 4.2f, 10, 0.6f).Stripes({kSnow, kCherry}, 6) +
            RoundLedge(0.85f, 0.15f).Up(4.2f) + lantern.Up(4.35f))
        .Shaded();
}

Shape Sandcastle() {
    const Shape turret = Cone(0.3f, 0.7f, kLow, 0.24f) + Cone(0.3f, 0.35f, kLow).Up(0.7f);
    return (turret.Move(0.55f, 0, -0.2f).MirrorX() + turret.Scale(1.5f) +
            Box({1.1f, 0.45f, 0.4f}).Move(0, 0, -0.3f))
               .Paint(kBiscuit)
               .Shaded() +
           Flag(0.5f, kBerry).Up(1.5f);
}

Shape Sailboat(const Color& color) {
    // The negative scale turns the dome over into a bowl, and the disc closes it as a deck. The
    // bowl is 0.55 deep and raised by 0.4, so the keel lies 0.15 under water.
    const Shape hull = Dome(0.5f, 0.55f, kLow).Scale(2.2f, -1, 1).Up(0.4f).Paint(color) +
                       Disc(0.5f, kLow).Scale(2.2f, 1, 1).Up(0.4f).Paint(kCream);
    const Shape sails = Flat({{0.05f, 0.6f}, {1.05f, 0.6f}, {0.05f, 2.4f}}).Paint(kSnow) +
                        Flat({{-0.05f, 0.6f}, {-0.05f, 2}, {-0.8f, 0.6f}}).Paint(Lighter(color));
    return hull + sails + Flag(2.3f, kGold).Up(0.4f);
}

}  // namespace

void Seaside(Stretch& stretch) {
    stretch.Pave({.Light = Lighter(kMint, 0.7f), .Dark = Lighter(kMint, 0.45f), .Kerb = kTeal});
    stretch.Lay(Lighter(kSand, 0.3f), Lighter(kSand, 0.1f), 0, kShore);
    stretch.Line(Cylinder(0.09f, 0.5f, 6, 0.03f).Paint(kSnow), 0.35f, 8);
    // As many ropes as posts, at the same distance out, so one rope spans the gap between two
    // posts. Change both calls together.
    stretch.Edge(
        [](float length) {
            return Tube(path::Sag({0, 0.42f, 0}, {length, 0.42f, 0}, 0.18f, 4), 0.025f, 3, Ends::Open)
                .Paint(kRose);
        },
        0.35f, 8);
    for (const float side : {kLeft, kRightSide}) {
        stretch.Flood(side, kShore);
        // The left boat is 8 out at 0.2 along, the right one 12 out at 0.8. Colours 0 to 2 go to
        // the left and 3 to 5 to the right.
        stretch.Decorate(Sailboat(kRainbow[stretch.Variant + (side > 0 ? 3 : 0)])
                             .Scale(1.4f)
                             .Move(Stretch::Spot(side, 10 + 2 * side, 0.5f + 0.3f * side)));
    }

    const float side = stretch.Variant == 1 ? kLeft : kRightSide;
    if (stretch.Variant == 0)
        stretch.Decorate(Lighthouse().Scale(1.3f).Move(Stretch::Spot(kLeft, 6.8f, 0.7f)));
    // Variant 1 takes the colours 0, 2 and 4, and variant 2 takes 1, 3 and 5. Variant 0 would
    // start at -1, so it must stay out of here.
    if (stretch.Variant != 0) {
        for (int hut = 0; hut < 3; ++hut)
            stretch.Put(BeachHut(kRainbow[2 * hut + stretch.Variant - 1]), side, 2.8f, 0.3f + 0.16f * hut,
                        1.1f, 45);
    }
    stretch.Put(Sandcastle(), -side, 2, 0.5f, 1.1f);
    // The mirrored palm leans the other way. The range ends at 3.8 to keep these on the sand.
    stretch.Scatter({Palm(), Palm().Scale(-1, 1, 1), Parasol(kRose), Palm(), Parasol(kCornflower)}, 5, 1.6f,
                    3.8f, 1.2f);
    const Shape starfish = Puffy(outline::Star(0.25f), 0.12f, 1).TurnX(70).Up(0.08f);
    stretch.Scatter(
        {starfish.Paint(kTangerine),
         Sphere(0.22f, kLow).Wedges({kCherry, kSnow, kCornflower, kButter}, kLow).TurnZ(40).Up(0.2f),
         starfish.Paint(kRose)},
        5, 0.8f, 4);
}

}  // namespace fw::content::runner
