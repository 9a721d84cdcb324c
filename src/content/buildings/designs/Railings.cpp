/*
 * Builds short fence sections and three gates, and lists them by id. The post-and-rail designs
 * share a pair of rails one unit long, centred on the origin, and hang their own decoration on
 * them. Spacing inside a section is chosen with that length in mind, so sections set one unit
 * apart continue the pattern. Gates are put together upright along x and turned as the last step.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

// The rails run from x -0.5 to 0.5, and At places one copy at each of the two heights.
Shape Rails(const Color& color, float low, float high) {
    return Rod(-kRight * 0.5f, kRight * 0.5f, 0.03f, 4).Paint(color).At({kUp * low, kUp * high});
}

Design WhitePickets() {
    return PicketFence(2).Scale(1, 1.15f, 1.4f);
}

Design PaddockFence() {
    return RailFence(1.84f).Scale(1, 1.15f, 1.2f) + Floret(0.13f, kRose).Move(0, 0.52f, -0.11f);
}

// The gates are modelled along x and turned to lie along their footprint.

Design RoseArch() {
    // The roses must be placed before the legs are inserted, since a new first point would shift
    // every index. Five roses use points 1 to 5 and so skip the arc's ends. An offset of 0.19 puts
    // them just outside the tube's radius of 0.18.
    Path arch = path::Arc(0.68f, 0, 180, 6);
    for (Vector3& point : arch) point.y += 1.1f;
    const Shape roses = Many(
        5, [&](int i) { return Floret(0.17f, i % 2 ? kSnow : kRose).Move(arch[i + 1] - kForward * 0.19f); });
    arch.insert(arch.begin(), {0.68f, 0, 0});
    arch.push_back({-0.68f, 0, 0});
    return (Tube(arch, 0.18f, kTiny, Ends::Open).Gradient(kPine, kGrass) + roses.MirrorZ() +
            PicketFence(0.66f).Move(1.17f, 0, 0).MirrorX())
        .TurnY(-90);
}

Design RainbowGate() {
    return (RainbowArch(1.2f, 0.45f, 0.3f, 10).Scale(1, 1.5f, 1).Up(0.15f) +
            Cloudlet(0.52f).Scale(1, 1.3f, 1.3f).Move(0.97f, 0, 0).MirrorX())
        .TurnY(-90);
}

Design PartyGate() {
    // The pole is moved to x 1.22 and mirrored, and the bunting's ends use the same 1.22, so these
    // values belong together.
    const Shape pole = Lathe({{0.08f, 0}, {0.06f, 1.7f}}, kTiny).Stripes({kViolet, kSnow}, 5) +
                       Lathe({{0.24f, 0}, {0.18f, 0.18f}, {0, 0.22f}}, 6).Paint(kLilac);
    const Shape gate = pole.Move(1.22f, 0, 0).MirrorX() + Bunting({-1.22f, 1.65f, 0}, {1.22f, 1.65f, 0}, 7) +
                       Balloon({0, 0.4f, 0}, 0.22f, kRose).Move(1.22f, 1.6f, 0) +
                       Balloon({0, 0.4f, 0}, 0.22f, kButter).Move(-1.22f, 1.6f, 0);
    return gate.TurnY(-90);
}

Design HeartRailing() {
    const Shape post = Rod(kZero, kUp * 0.75f, 0.04f, 4).Paint(kGold) + Knob(0.065f).Up(0.78f);
    // The posts stand at 0.44 so that they stay within the section's half length of 0.5.
    return Rails(kGold, 0.1f, 0.66f) + post.Move(0.44f, 0, 0).MirrorX() +
           Extrude(outline::Heart(0.6f, 14), 0.07f).Paint(kRose).Up(0.39f);
}

Design CandyFence() {
    return Rails(kMint, 0.18f, 0.36f) + Lollipop(0.64f, 0.2f, kBerry).Move(-0.27f, 0, -0.04f) +
           CandyCane(0.82f, 0.05f).Move(0.13f, 0, -0.04f);
}

Design CrayonFence() {
    // Crayons stand at x -0.375, -0.125, 0.125 and 0.375. The outer ones are half a step from the
    // section's ends, so the 0.25 spacing carries on into the next section.
    return Rails(kSnow, 0.18f, 0.42f) + Many(4, [](int i) {
               const float height = i % 2 ? 0.56f : 0.68f;
               // The index expression gives 0, 2, 3 and 4, leaving out entry 1 of the rainbow.
               return Lathe({{0.095f, 0}, {0.095f, height}, {0.06f, height + 0.02f}, {0, height + 0.2f}},
                            kTiny)
                   .Paint(kRainbow[i + (i > 0)])
                   .Move(0.25f * i - 0.375f, 0, 0);
           });
}

Design Balustrade() {
    const Shape baluster =
        Lathe({{0.05f, 0}, {0.11f, 0.15f}, {0.045f, 0.36f}, {0.07f, 0.48f}}, 6).Paint(kSnow);
    // Balusters rise from 0.12 to 0.6, exactly between base and handrail. A spacing of one third
    // leaves half a step at either end.
    return Box({1, 0.12f, 0.32f}).Open().Paint(kLilac) + baluster.Row(3, kRight / 3.0f).Up(0.12f) +
           Box({1, 0.1f, 0.3f}).Paint(kLilac).Up(0.6f);
}

}  // namespace

Designs Railings() {
    return {
        {"Railing01_a05", WhitePickets}, {"Railing03_a01", PaddockFence}, {"Railing08_a02", RoseArch},
        {"Railing08_a03", RainbowGate},  {"Railing08_a08", PartyGate},    {"Railing10_a02", HeartRailing},
        {"Railing10_a03", CandyFence},   {"Railing10_a04", CrayonFence},  {"Railing10_a06", Balustrade},
    };
}

}  // namespace fw::content
