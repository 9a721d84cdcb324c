/*
 * Builds the sweets of one world and lays them out along a stretch of track. The local functions
 * each model one thing around its own origin, standing on y 0, and return it as a shape. CandyLand
 * paves the road and lays the ground first, then picks larger pieces by the stretch's variant and
 * ends with scattered ones, in bands that reach further out the larger the things are.
 */
#include "content/runner/worlds/Stretch.h"

namespace fw::content::runner {
namespace {

using namespace kit;

Shape Lollipop(const Color& color) {
    // The warp turns a point by 110 times its distance from the axis, so the middle stays put and
    // the rim, at 0.62, turns by about 68. That bends the straight wedges into a swirl.
    const Shape swirl =
        Ellipsoid({0.62f, 0.16f, 0.62f}, kMedium).Wedges({color, kSnow}, kMedium).Warp([](const Vector3& at) {
            return FromEuler(0, 110 * std::hypot(at.x, at.z), 0) * at;
        });
    return Rod(kZero, kUp * 1.6f, 0.05f).Paint(kSnow) + swirl.TurnX(-90).Up(2.1f);
}

Shape CandyCane(const Color& color) {
    // The stem stands at x 0.26, the radius of the arc, so the hook carries on from it without a
    // step.
    Path course{{0.26f, 0, 0}, {0.26f, 0.5f, 0}};
    for (const Vector3& point : path::Arc(0.26f, 0, 200, 5)) course.push_back(point + kUp * 1.15f);
    return Tube(course, 0.085f, kTiny).Stripes({kSnow, color}, 8, Normalized(Vector3(0.4f, 1, 0)));
}

Shape Cupcake(const Color& icing, const Color& paper) {
    const Shape cup = Cone(0.75f, 0.85f, kMedium, 1).Wedges({paper, Lighter(paper)}, kMedium);
    // The profile starts at radius 1, like the top of the cup, and is set at 0.82 on a cup 0.85
    // high, so no gap shows between them.
    const Shape cream =
        Lathe(
            {{1, 0}, {1.14f, 0.2f}, {0.85f, 0.42f}, {0.86f, 0.6f}, {0.52f, 0.8f}, {0.48f, 0.98f}, {0, 1.2f}})
            .Gradient(icing, Lighter(icing, 0.5f));
    return (cup + cream.Up(0.82f) + Sphere(0.24f, kLow).Up(2.15f).Paint(kCherry)).Shaded();
}

Shape IceCream() {
    const Shape scoops = Sphere(0.72f, 10).Up(2).Paint(kMint) + Sphere(0.62f, 10).Up(2.8f).Paint(kRose) +
                         Sphere(0.5f, 10).Up(3.5f).Paint(kCream);
    return (Cone(0.2f, 1.8f, 10, 0.68f).Stripes({kBiscuit, Darker(kBiscuit, 0.15f)}, 5) + scoops +
            Sphere(0.16f, 6).Up(4.08f).Paint(kCherry))
        .Shaded();
}

Shape Doughnut(const Color& icing) {
    const Shape ring = Torus(0.85f, 0.42f, 14, kLow).PaintFaces([&](const Vector3& at) {
        return at.y > 0 ? icing : kBiscuit;
    });
    // The first turn spins a sprinkle about its own middle, and the second, after the move,
    // carries it round the ring: 12 steps of 30 make the full circle.
    const Shape sprinkles = Many(12, [](int i) {
        return Box({0.2f, 0.05f, 0.06f})
            .TurnY(70.0f * i)
            .Move(0, 0.39f, 0.75f + 0.1f * (i % 3))
            .TurnY(30.0f * i)
            .Paint(kRainbow[i % 6]);
    });
    // Icing and sprinkles go by y as up, so the tilt has to come last. The lowest point ends about
    // 0.2 below the ground, which makes the doughnut look sunk in.
    return (ring + sprinkles).TurnX(-80).Up(1.05f).Shaded();
}

Shape GingerbreadHouse() {
    const Shape front =
        Door(0.7f, 1.1f, kRose) + RoundWindow(0.24f).Move(0.85f, 0.9f, 0).MirrorX() + HeartWindow(0.5f).Up(2);
    // The drops sit along the ridge, at 1.6 + 1.4 = 3, from z -1 to 0.95.
    const Shape drops =
        Many(4, [](int i) { return Dome(0.2f, 0.3f, 6).Move(0, 3.05f, 0.65f * i - 1).Paint(kRainbow[i]); });
    return (Walls({2.6f, 1.6f, 2.4f}, kWood, kSnow) +
            GableRoof({2.6f, 1.4f, 2.4f}, kSnow, kWood, kRose).Up(1.6f) + OnFront(front, 2.44f) + drops)
        .Shaded();
}

Shape Gumdrop(const Color& color) {
    return Dome(0.28f, 0.42f, kLow).Gradient(color, Lighter(color, 0.5f));
}

Shape Candyfloss(const Color& color) {
    return Cone(0.08f, 1.4f, kTiny, 0.16f).Paint(kSnow) +
           Ellipsoid({0.9f, 1.05f, 0.9f}, kLow).Up(2.2f).Gradient(color, Lighter(color, 0.55f));
}

}  // namespace

void CandyLand(Stretch& stretch) {
    stretch.Pave({.Light = Mix(kWood, kBiscuit, 0.3f), .Dark = Mix(kWood, kCocoa, 0.15f), .Kerb = kSnow});
    stretch.Lay(kBlush, Lighter(kBlush, 0.25f));
    stretch.Hills(kRose, kLilac);
    stretch.Line(CandyCane(kCherry), 0.7f, 4);

    if (stretch.Variant == 0) {
        stretch.Put(GingerbreadHouse(), kLeft, 4, 0.5f, 1.25f, 40);
        stretch.Put(Doughnut(kSky), kRightSide, 3.2f, 0.35f, 1.3f);
    } else if (stretch.Variant == 1) {
        stretch.Line(IceCream(), 2.8f, 2, 1.15f);
    } else {
        stretch.Put(Doughnut(kBerry), kLeft, 3.2f, 0.6f, 1.4f);
        stretch.Put(Cupcake(kButter, kViolet), kRightSide, 3.6f, 0.4f, 1.7f);
    }
    stretch.Scatter({Cupcake(kRose, kTeal), Lollipop(kViolet), Lollipop(kTangerine), Cupcake(kMint, kBerry),
                     Lollipop(kCornflower)},
                    5, 1.8f, 6, 1.1f);
    stretch.Scatter({Candyfloss(kSky), Candyfloss(kRose), Candyfloss(kButter), Candyfloss(kLilac)}, 8, 6, 14,
                    1.4f);
    stretch.Scatter({Gumdrop(kTeal), Gumdrop(kGold), Gumdrop(kViolet), Gumdrop(kCherry)}, 10, 0.9f, 3.5f);
}

}  // namespace fw::content::runner
