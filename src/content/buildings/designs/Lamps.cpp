/*
 * Builds street lamps as shapes and lists them by id. Small helpers supply a foot, a glowing bulb,
 * a plant stalk and a standard post, and each design adds its own head to them. Parts are modelled
 * around their own origin, then lifted or moved into place, so heights here depend on one another.
 * Only the last lamp has a moving part; the others are plain shapes. The builders are reachable
 * from elsewhere only through the list at the end.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

/// Vertex alpha that makes a colour shine by itself.
constexpr Color kAglow = kWhite.WithAlpha(0.3f);

Shape Base(const Color& color) {
    return Lathe({{0.4f, 0}, {0.36f, 0.1f}, {0, 0.13f}}, kLow).Paint(color);
}

Shape Bulb(float radius) {
    return Sphere(radius, 7).Gradient(kButter, kCream).Tint(kAglow);
}

Shape Stalk(const Path& course) {
    return Base(kLime) + Tube(path::Smooth(course, 2), {0.06f, 0.035f}, 4, Ends::Open).Paint(kLeaf) +
           Frond(0.26f, 0.62f).TurnZ(30).MirrorX().Up(0.08f);
}

// Tints the whole light and lifts it by 1.65, so callers pass an unlifted head modelled around its
// own origin and need not add the glow themselves.
Shape Standard(const Color& post, const Shape& light) {
    return Base(kSnow) + LampPost(1.4f, post) + light.Tint(kAglow).Up(1.65f);
}

Design StreetLamp() {
    return Base(kStone) + Lamp(kViolet);
}

Design TwinLamp() {
    const Shape arm =
        Tube({{0, 1.15f, 0}, {0.22f, 1.18f, 0}, {0.29f, 1.35f, 0}}, 0.03f, 4, Ends::Open).Paint(kTeal) +
        Lantern(kTeal).Scale(0.9f).Move(0.29f, 1.36f, 0);
    return Base(kStone) + LampPost(1.85f, kTeal) + Knob(0.07f).Up(1.88f) + arm.MirrorX();
}

Design GlobeLamp() {
    // The arm is built on the +x side only and mirrored below. Its bulb sits 0.12 above the tube's
    // end, less than its 0.17 radius, which hides the open end.
    const Shape arm =
        Tube({{0, 1.1f, 0}, {0.26f, 1.12f, 0}, {0.31f, 1.3f, 0}}, 0.03f, 4, Ends::Open).Paint(kGold) +
        Bulb(0.17f).Move(0.31f, 1.42f, 0);
    return Base(kBlush) + LampPost(1.65f, kGold) + Bulb(0.22f).Up(1.8f) + arm.MirrorX();
}

Design BluebellLamp() {
    const Shape bell =
        Lathe({{0.27f, 0}, {0.2f, 0.12f}, {0.17f, 0.3f}, {0, 0.4f}}, 6).Gradient(kSky, kCornflower) +
        Valance(0.27f, 0.1f, {kSky}, 6) + Bulb(0.14f).Up(-0.06f);
    // The bell is 0.4 tall and lifted by 1.28, so its top reaches 1.68 and covers the stalk's end
    // at 1.65. Change the two together.
    return Stalk({{0, 0, 0}, {-0.16f, 1.1f, 0}, {-0.08f, 1.8f, 0}, {0.17f, 1.86f, 0}, {0.22f, 1.65f, 0}}) +
           bell.Move(0.22f, 1.28f, 0);
}

Design TulipLamp() {
    const Shape petal = Puffy(outline::Petal(0.34f, 0.52f, 8), 0.14f, 1).Gradient(kBerry, kBlush).TurnX(-20);
    // The tint goes on the petals alone because Bulb already tints itself.
    return Stalk({{0, 0, 0}, {0.06f, 0.7f, 0}, {0, 1.4f, 0}}) +
           (petal.Ring(5, 0.06f).Tint(kAglow) + Bulb(0.17f).Up(0.46f)).Up(1.32f);
}

Design DaisyLamp() {
    return Stalk({{0, 0, 0}, {-0.06f, 0.8f, 0.05f}, {0, 1.55f, 0.06f}}) +
           FlowerHead(0.46f, kSnow).Tint(kAglow).TurnX(15).Up(1.58f);
}

Design StarLamp() {
    return Standard(kCornflower, PlumpStar(0.42f));
}

Design MoonLamp() {
    return Standard(kViolet,
                    Extrude(outline::Crescent(0.38f), 0.18f, 0.04f).TurnZ(20).Paint(kButter).Up(0.08f) +
                        StarDecal(0.12f, kSnow).TwoSided().Move(0.2f, 0.16f, 0));
}

Design SunLamp() {
    // The arc from 210 to 330 degrees runs through the bottom of the circle, giving a smile.
    // MirrorX binds to the eye only.
    const Shape smile = Tube(path::Arc(0.1f, 210, 330, 3), 0.014f, 3, Ends::Open) +
                        Flat(outline::Circle(0.028f, 5)).Move(0.09f, 0.05f, 0).MirrorX();
    // The face moves forward by 0.14, the disc's half depth, so that it lies on the front surface.
    return Standard(kPeach, Puffy(outline::Star(0.47f, 9, 0.62f), 0.12f, 1).Paint(kTangerine) +
                                Ellipsoid({0.28f, 0.28f, 0.14f}, 10).Paint(kButter) +
                                smile.Paint(kCocoa).Move(0, 0, -0.14f));
}

Design CandyCaneLamp() {
    return Base(kMint) + CandyCane(1.9f, 0.07f).Scale(0.72f, 1, 1).Move(-0.2f, 0, 0) +
           Lantern(kCherry).Scale(0.95f).Move(0.26f, 1.03f, 0);
}

Design LollipopLamp() {
    return Base(kBlush) + Lollipop(1.55f, 0.43f, kViolet).Tint(kAglow) + Bow(0.5f, kRose).Move(0, 1, -0.06f);
}

Design IceCreamLamp() {
    return Base(kSky) + LampPost(1, kSnow) + IceCream(1.2f, kRose).Tint(kAglow).Up(0.8f);
}

Design HeartLamp() {
    return Standard(kGold, PlumpHeart(0.72f, kRose));
}

Design ToadstoolLamp() {
    return Base(kLime) + Lathe({{0.14f, 0}, {0.07f, 1.3f}}, 6).Paint(kCream) +
           Mushroom(kTeal).Scale(1.85f).Tint(kAglow).Up(0.95f);
}

Design CrystalLamp() {
    // Crystals are tilted before Ring copies them, so each leans relative to its own place. The
    // jewel is kept out of the static shape and given its own pivot at height 1.55.
    return Design(Base(kLilac) + Column(0.11f, 1.1f) + Disc(0.17f, 6).Paint(kGold).Up(1.1f) +
                  Crystal(0.08f, 0.4f, kSky).TurnX(-22).Ring(3, 0.16f).Up(0.08f))
        .Spinning(Jewel(0.36f, kViolet), kUp * 1.55f, kUp, 45);
}

}  // namespace

Designs Lamps() {
    return {
        {"Light01_a01", StreetLamp},    {"Light01_a02", TwinLamp},      {"Light02_a02", GlobeLamp},
        {"Light03_a01", BluebellLamp},  {"Light03_a02", TulipLamp},     {"Light03_a03", DaisyLamp},
        {"Light03_b01", StarLamp},      {"Light03_b02", MoonLamp},      {"Light03_b03", SunLamp},
        {"Light03_c01", CandyCaneLamp}, {"Light03_c02", LollipopLamp},  {"Light03_c03", IceCreamLamp},
        {"Light03_d01", HeartLamp},     {"Light03_d02", ToadstoolLamp}, {"Light03_d03", CrystalLamp},
    };
}

}  // namespace fw::content
