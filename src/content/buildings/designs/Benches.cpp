/*
 * Models the benches from simple solids, with the seat along x and the back rest towards +z.
 * Symmetrical parts are modelled once, moved to one side and then mirrored, so the order of those
 * calls matters. None of the designs has moving parts, so they are drawn as plain meshes. Benches
 * maps the catalogue's icon names to the functions, which run when a model is needed.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

// One leg mirrored twice makes four. The mirroring belongs to the leg alone, because the calls
// bind before the plus. The legs are 0.3 high and the cushion starts at 0.28, so they reach into
// it and leave no gap.
Shape Seat(const Color& cushion, const Color& legs) {
    return RoundedBox({1.7f, 0.15f, 0.62f}, 0.07f).Paint(cushion).Up(0.28f) +
           Lathe({{0.05f, 0}, {0.08f, 0.3f}}, kTiny).Paint(legs).Move(0.68f, 0, 0.2f).MirrorX().MirrorZ();
}

Design HeartBench() {
    return Seat(kBlush, kGold) +
           PlumpHeart(0.86f, kRose).Scale(1, 1, 0.55f).Move(0.42f, 0.74f, 0.27f).MirrorX();
}

Design LogBench() {
    const auto log = [](float radius, float length) {
        // The log is painted while it still stands upright and centred, so p.y runs along it and
        // its cut ends lie at half the length. For a length of 0.7 the faces beyond 0.343 get the
        // light colour. Turn it after painting, not before.
        return Cylinder(radius, length, 7).Centered().PaintFaces([=](const Vector3& p) {
            return std::abs(p.y) > length * 0.49f ? kSand : kWood;
        });
    };
    // The legs and posts are moved first and mirrored afterwards, which gives one at either end.
    // The fronds are mirrored first, so both leaves stay together at one end.
    return Box({1.75f, 0.12f, 0.55f}).Paint(kBiscuit).Up(0.3f) +
           (log(0.17f, 0.7f).TurnX(90).Move(0.6f, 0.16f, 0) + log(0.06f, 0.6f).Move(0.6f, 0.6f, 0.32f))
               .MirrorX() +
           log(0.13f, 1.8f).TurnZ(90).Move(0, 0.78f, 0.25f) +
           Frond(0.18f, 0.32f).TurnZ(30).MirrorX().Move(0.6f, 0.88f, 0.25f);
}

Design CloudSofa() {
    return Cloudlet(0.9f).Scale(1, 1.15f, 0.42f).Move(0, 0.12f, 0.22f) +
           RoundedBox({1.5f, 0.36f, 0.7f}, 0.14f).Paint(kSky).Move(0, 0, -0.08f) +
           Sphere(0.27f, kLow).Paint(kSnow).Move(0.72f, 0.28f, -0.12f).MirrorX() +
           PlumpStar(0.24f).TurnX(18).Move(0.25f, 0.55f, -0.08f);
}

Design RainbowBench() {
    return Seat(kSnow, kLilac) + RainbowArch(0.84f, 0.54f, 0.12f, 10).Move(0, 0.4f, 0.26f);
}

Design ToadstoolSeats() {
    return Mushroom(kCherry, 6).Scale(1.75f, 1.6f, 1.75f) +
           Mushroom(kViolet, 6).Scale(1.1f, 0.9f, 1.1f).Move(0.7f, 0, -0.05f) +
           Mushroom(kTangerine, 6).Scale(1.1f, 0.9f, 1.1f).Move(-0.7f, 0, -0.05f);
}

Design ButterflyBench() {
    const Shape wing = Puffy(outline::Petal(0.66f, 0.95f), 0.14f, 1).Gradient(kViolet, kLilac) +
                       Flat(outline::Circle(0.13f, 7)).Paint(kButter).Move(0, 0.62f, -0.075f);
    const Shape feeler =
        Rod(kUp * 0.5f, {0.14f, 0.82f, 0}, 0.015f, 3).Paint(kPlum) + Knob(0.04f).Move(0.14f, 0.82f, 0);
    // Only the right half is modelled: a large wing turned up and out, a smaller one just below
    // the horizontal, and a feeler. The body lies in the middle and is added after the mirroring,
    // or it would be there twice.
    const Shape butterfly = (wing.TurnZ(-52) + wing.Scale(0.75f).Tint(kBlush).TurnZ(-98) + feeler).MirrorX() +
                            Ellipsoid({0.1f, 0.4f, 0.1f}, 6).Paint(kPlum).Up(0.15f);
    return Seat(kMint, kViolet) + butterfly.Move(0, 0.6f, 0.28f);
}

Design ParkBench() {
    const Shape slat = Box({1.75f, 0.06f, 0.17f}).Paint(kBiscuit);
    const Shape arm =
        Tube(path::Smooth({{0, 0, -0.3f}, {0, 0.5f, -0.28f}, {0, 0.6f, 0}, {0, 0.55f, 0.28f}}, 2), 0.045f, 4,
             Ends::Open) +
        Tube({{0, 0, 0.34f}, {0, 0.4f, 0.26f}, {0, 0.95f, 0.38f}}, 0.045f, 4);
    // Slats 0.17 deep at steps of 0.2 leave gaps of 0.03 in the seat. The back uses the same slat,
    // tipped up to 12 degrees short of upright, and the step of 0.22 up and 0.05 back follows
    // about the same lean.
    return slat.Row(3, kForward * 0.2f).Up(0.33f) +
           slat.TurnX(-78).Row(2, {0, 0.22f, 0.05f}).Move(0, 0.72f, 0.3f) +
           arm.Paint(kTeal).Move(0.82f, 0, 0).MirrorX();
}

}  // namespace

// The keys have to match the icon names in the building table, since the model is looked up by
// them.
Designs Benches() {
    return {
        {"Chair02_c01", HeartBench},   {"Chair02_d01", LogBench},       {"Chair02_e01", CloudSofa},
        {"Chair02_f01", RainbowBench}, {"Chair02_g01", ToadstoolSeats}, {"Chair02_b01", ButterflyBench},
        {"Chair01_a02", ParkBench},
    };
}

}  // namespace fw::content
