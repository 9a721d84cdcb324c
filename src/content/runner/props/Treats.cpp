/*
 * Models the coin, the power-ups and the throwing star around the origin. The functions take no
 * arguments and return a finished, painted shape, so they can be passed by name as recipes for a
 * model. Round parts are turned on a lathe around the y axis, flat ones start as outlines in the
 * xy plane, and HeelWing is a part that JumpShoe puts on both its sides.
 */
#include "content/runner/props/Treats.h"

#include "content/kit/Shapes.h"

namespace fw::content::runner {

using namespace kit;

Shape Coin() {
    // Thick, so that it still shows while it turns its edge to the camera.
    constexpr int kSides = 18;
    // The coin is made lying flat, widest at y 0, and is stood up at the end.
    const Shape rim =
        Lathe({{0.38f, -0.08f}, {0.44f, -0.13f}, {0.51f, 0}, {0.44f, 0.13f}, {0.38f, 0.08f}}, kSides)
            .Paint([](const Vector3& at) {
                // The exact comparison picks out the profile's middle ring, which is given as 0.
                // If that point moves, the darker edge is lost.
                return at.y == 0 ? Mix(kTangerine, kCherry, 0.25f) : kGold.WithAlpha(0.6f);
            });
    const Shape face = Disc(0.39f, kSides).Up(0.08f).Paint(Mix(kTangerine, kGold, 0.3f).WithAlpha(0.6f));
    // The same face is turned both ways, which gives the coin a front and a back at 0.08 from its
    // middle.
    return (rim + face).TurnX(90) + face.TurnX(-90) +
           Puffy(outline::Star(0.34f), 0.42f, 1).Paint(Lighter(kButter, 0.6f).WithAlpha(0.4f));
}

Shape Magnet() {
    // The lower half of a circle, from the left end to the right one. The two added points
    // lengthen it into straight arms, and have to go in at opposite ends to keep the path in
    // order.
    Path bow = path::Arc(0.3f, 180, 360, 8);
    bow.insert(bow.begin(), {-0.3f, 0.2f, 0});
    bow.push_back({0.3f, 0.2f, 0});
    // Slightly wider than the tube, 0.17 against 0.16, and starting where it stops, so the pole
    // covers its open end.
    const Shape pole = Cylinder(0.17f, 0.24f, 10, 0.04f).Move(0.3f, 0.2f, 0).Paint(kSnow);
    return Tube(bow, 0.16f, 10, Ends::Open).Paint(kCherry) + pole.MirrorX();
}

Shape Doubler() {
    const Path two = path::Smooth(
        {{0.03f, 0.1f, 0}, {0.1f, 0.18f, 0}, {0.21f, 0.16f, 0}, {0.22f, 0.05f, 0}, {0.03f, -0.15f, 0}}, 2);
    // One diagonal, which MirrorX makes into a cross. It has to be mirrored before it is moved, or
    // the two strokes would end up on opposite sides of the star.
    const Shape stroke = Tube({{-0.07f, -0.07f, 0}, {0.07f, 0.07f, 0}}, 0.035f);
    const Shape sign = Tube(two, 0.042f) + Tube({{0.03f, -0.15f, 0}, {0.24f, -0.15f, 0}}, 0.042f) +
                       stroke.MirrorX().Move(-0.17f, -0.04f, 0);
    // The star is 0.2 deep with its front at z -0.1, so the sign at -0.11 is half sunk into it and
    // stands out in relief.
    return Extrude(outline::Rounded(outline::Star(0.62f, 5, 0.64f), 0.1f), 0.2f, 0.06f)
               .Gradient(kViolet, kLilac) +
           sign.Move(0, 0, -0.11f).Paint(kSnow.WithAlpha(0.5f));
}

Shape HeelWing() {
    return Many(3, [](int i) {
        // Each feather is shorter and turned further than the last: lengths 0.55, 0.45 and 0.35 at
        // -35, -62 and -89 degrees.
        const auto rank = static_cast<float>(i);
        return Puffy(outline::Petal(0.2f, 0.55f - 0.1f * rank, 8), 0.07f, 1)
            .Gradient(kSky, kSnow.WithAlpha(0.6f))
            .TurnZ(-35 - 27 * rank);
    });
}

Shape JumpShoe() {
    const Shape boot = Ellipsoid({0.42f, 0.2f, 0.21f}).Above(-0.08f).Move(-0.1f, -0.16f, 0) +
                       Cylinder(0.19f, 0.5f).Move(0.1f, -0.2f, 0);
    const Shape trim = Torus(0.18f, 0.06f).Move(0.1f, 0.3f, 0) +
                       Slab(outline::Oval(0.9f, 0.48f), 0.1f, 0.03f).Move(-0.1f, -0.33f, 0);
    // The toe points to -x, so the wings, which spread towards +x, trail behind the heel. MirrorZ
    // applies to the wings alone.
    return boot.Gradient(kTeal, kMint) + trim.Paint(kGold) + HeelWing().Move(0.1f, 0, -0.22f).MirrorZ();
}

Shape JetPack() {
    const Shape fin = Extrude({{0, 0.2f}, {0.16f, -0.04f}, {0.16f, -0.16f}, {0, -0.08f}}, 0.05f).Paint(kGold);
    const Shape rocket =
        Lathe({{0, -0.32f}, {0.13f, -0.32f}, {0.2f, -0.12f}, {0.21f, 0.08f}, {0.18f, 0.24f}}, 10)
            .Stripes({kCornflower, kSnow, kSnow}, 3) +
        Lathe({{0.18f, 0.24f}, {0.12f, 0.39f}, {0, 0.52f}}, 10).Paint(kBerry) +
        Cone(0.11f, 0.22f, kLow).TurnX(180).Up(-0.32f).Paint(kTangerine.WithAlpha(0.3f)) +
        fin.Move(0.16f, -0.2f, 0) + Sphere(0.08f, kLow).Move(0, 0.06f, -0.17f).Paint(kSky);
    // The rocket is 0.21 in radius at its widest, so at this offset the two just touch. The single
    // fin ends up on the outer side of each.
    return rocket.Move(0.21f, 0, 0).MirrorX();
}

Shape ThrowingStar() {
    return Puffy(outline::Rounded(outline::Star(0.6f), 0.08f, 1), 0.3f).Paint([](const Vector3& at) {
        // The colour goes by the distance from the middle: snow up to about 0.08, then blending to
        // full rose at 0.5.
        return Mix(kSnow, kRose, Clamp(glm::length(at) * 2.4f - 0.2f, 0.0f, 1.0f)).WithAlpha(0.6f);
    });
}

}  // namespace fw::content::runner
