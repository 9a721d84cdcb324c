/*
 * Lays out a snowed-in forest with one landmark and a snowman facing each other across the road.
 * The local functions model the things, and SnowyWoods places them, with firs, crystals and far
 * pines scattered around. The variant picks the landmark from an array of three, so it has to be
 * 0, 1 or 2.
 */
#include "content/runner/worlds/Stretch.h"

namespace fw::content::runner {
namespace {

using namespace kit;

// Shared by the ground and the nearer hills, so that they run into each other.
constexpr Color kDrift = Lighter(kSky, 0.86f);

Shape SnowyFir(const Color& needles) {
    return Cylinder(0.16f, 0.6f, kTiny).Paint(kWood) + Many(3, [&](int tier) {
               // The tiers have radii of 1.1, 0.82 and 0.54. The lowest reaches from 0.5 to about
               // 1.88, and the next starts at 1.28, so they overlap and hide the tips.
               const float radius = 1.1f - 0.28f * tier;
               return Cone(radius, 1.25f * radius, kLow)
                   .Stripes({needles, kSnow, kSnow}, 3)
                   .Up(0.5f + 0.78f * tier);
           });
}

Shape Snowman(const Color& scarf) {
    const Shape body = (Sphere(0.52f, 10).Up(0.44f) + Sphere(0.36f, 10).Up(1.15f)).Paint(kSnow);
    // Two eyes and two buttons, their centres close to the surface of the snowballs so that about
    // half of each dot shows.
    const Shape dots =
        Sphere(0.04f, kTiny)
            .At({{-0.12f, 1.24f, -0.32f}, {0.12f, 1.24f, -0.32f}, {0, 0.66f, -0.46f}, {0, 0.46f, -0.51f}})
            .Paint(kPlum);
    const Shape nose = Cone(0.06f, 0.26f, kTiny).TurnX(-90).Move(0, 1.14f, -0.33f).Paint(kTangerine);
    const Shape woollens = Torus(0.28f, 0.08f, kLow, 4).Up(0.88f) + Cone(0.3f, 0.5f, kLow).Bend(35).Up(1.36f);
    const Shape arms = Rod({0.4f, 0.7f, 0}, {0.85f, 1.05f, 0}, 0.025f, 4).MirrorX().Paint(kCocoa);
    return (body + dots + nose + woollens.Paint(scarf) + arms).Shaded(0.7f);
}

Shape Crystals(const Color& color) {
    const Shape spike =
        Lathe({{0.14f, 0}, {0.22f, 0.8f}, {0, 1.15f}}, kTiny).Faceted().Gradient(color, Lighter(color, 0.7f));
    // Only the smaller, tilted spike is mirrored. The large one stays single in the middle.
    return spike + spike.Scale(0.65f).TurnZ(28).MirrorX();
}

Shape Igloo() {
    // The doorway lies 0.01 in front of the porch, which is 1 deep around its origin. In the same
    // plane the two would flicker.
    const Shape porch = Extrude(outline::Arch(1.2f, 1.05f), 1, 0.05f).Paint(kSnow) +
                        Flat(outline::Arch(0.75f, 0.8f)).Move(0, 0, -0.51f).Paint(kButter.WithAlpha(0));
    return (Dome(1.6f, 1.6f, 14).Stripes({kSnow, Lighter(kSky, 0.55f)}, 5) + porch.Move(0, 0, -1.4f) +
            Flag(0.9f, kCherry).Up(1.55f))
        .Shaded(0.7f);
}

Shape Cabin() {
    const Shape front = Door(0.65f, 1.05f, kCherry).Move(-0.5f, 0, 0) +
                        ShutteredWindow(0.5f, 0.55f, kTeal).Move(0.6f, 0.55f, 0);
    // The chimney starts at 2, inside the roof, and ends at 3.2, above the ridge at 3.
    return (Box({2.6f, 1.6f, 2.4f}).Stripes({kWood, kBiscuit}, 6) +
            GableRoof({2.6f, 1.4f, 2.4f}, kSnow, kBiscuit).Up(1.6f) + OnFront(front, 2.4f) +
            Chimney(0.4f, 1.2f).Move(0.7f, 2, 0))
        .Shaded();
}

}  // namespace

void SnowyWoods(Stretch& stretch) {
    stretch.Pave({.Light = Lighter(kSky, 0.35f), .Dark = Lighter(kSky, 0.1f), .Kerb = kSnow});
    stretch.Lay(kSnow, kDrift);
    stretch.Hills(kDrift, Lighter(kLilac, 0.5f));
    stretch.Line(Lamp(kCherry).Shaded(), 0.6f, 2, 1.1f);

    const Shape landmarks[] = {Igloo(), Cabin(), Crystals(kViolet).Scale(3.2f)};
    stretch.Put(landmarks[stretch.Variant], stretch.Variant == 1 ? kLeft : kRightSide, 3.8f, 0.5f, 1.2f, 40);
    // Takes the side that the landmark leaves free.
    stretch.Put(Snowman(kRainbow[2 * stretch.Variant]), stretch.Variant == 1 ? kRightSide : kLeft, 1.7f,
                0.45f, 1.3f);
    stretch.Scatter({SnowyFir(kPine), SnowyFir(kTeal), SnowyFir(kCornflower)}, 12, 2.2f, 10, 1.3f);
    stretch.Scatter({Crystals(kCornflower), Stone(1, kSnow), Crystals(kRose), Crystals(kTeal)}, 5, 0.9f, 2.5f,
                    0.8f);
    stretch.Scatter({FarPine(Lighter(kTeal, 0.5f))}, 8, 10, 15, 1.6f);
}

}  // namespace fw::content::runner
