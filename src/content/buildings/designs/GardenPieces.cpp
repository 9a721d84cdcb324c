/*
 * Composes garden ornaments, some of them still and some with moving parts. Repeated plants come
 * from Many, whose index sets position and alternates colour or size, while lambdas hold forms
 * reused at several sizes. Animated fragments such as water jets and flower stalks can be added
 * straight into a sum with still shapes. The table at the end maps each id to its builder.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design BlossomCorner() {
    return Torus(0.8f, 0.13f, kMedium, 4).Wedges({kSnow, kStone}, kMedium).Up(0.08f) +
           Disc(0.8f, kMedium).Paint(kLime).Up(0.12f) + BlossomTree(kBlush, 1).Scale(0.76f).Up(0.1f);
}

Design Pergola() {
    // Only one side of the frame is built, at z 0.3; the mirror in the return statement adds the
    // other. The beam rests at 1.5, the height of the posts.
    const Shape frame = Box({3.9f, 0.12f, 0.1f}).Move(0, 1.5f, 0.3f) +
                        Box({0.15f, 1.5f, 0.15f}).Open().Row(3, kRight * 1.7f).Move(0, 0, 0.3f);
    const Shape vine = Many(5, [](int i) {
        return Shrub(0.34f + 0.05f * (i % 2), i % 2 ? kLeaf : kGrass)
            .Scale(1.5f, 1, 1.25f)
            .Move(0.7f * i - 1.4f, 1.52f, 0);
    });
    const Shape bunches = Many(6, [](int i) {
        // The tip alternates between -0.62 and -0.46, so neighbouring bunches differ in length as
        // well as colour.
        const Shape bunch = Lathe({{0, -0.62f + 0.16f * (i % 2)}, {0.17f, -0.12f}, {0, 0.1f}}, kTiny)
                                .Gradient(Lighter(kLilac), i % 2 ? kViolet : kRose);
        return bunch.Move(0.58f * i - 1.45f, 1.6f, 0.36f);
    });
    const Shape bed = Ledge(3.85f, 0.9f, 0.18f, kBlush) + Many(4, [](int i) {
                          return Daisy(i % 2 ? kButter : kSnow).Scale(1.7f).Move(0.75f * i - 1.12f, 0.16f, 0);
                      });
    // The vine and bed already sit on the centre line, so they stay outside the mirror and are not
    // doubled. The last turn swings the long side from x to z.
    return ((frame.Paint(kSnow) + bunches).MirrorZ() + vine + bed).TurnY(-90);
}

Design Fountain() {
    const Color water = kWater.WithAlpha(0.6f);
    // The profile climbs from the narrow underside to the lip. The water lies at 0.02, just under
    // the 0.03 inner edge, and its 0.9 radius passes beneath the 0.88 edge, so no gap shows around
    // it.
    const auto bowl = [&](float radius) {
        return Lathe({{0.18f, -radius * 0.5f},
                      {radius * 0.8f, -radius * 0.28f},
                      {radius, 0},
                      {radius * 0.88f, 0.03f}},
                     kMedium)
                   .Paint(kSnow) +
               Disc(radius * 0.9f, kMedium).Paint(water).Up(0.02f);
    };
    // Builds a falling stream from radius from to radius to, ending drop below its start. Most of
    // the fall comes late: for 0.82, 1.25 and 1, the points lie at radii 0.82, 1.01, 1.19 and 1.25
    // with heights 0, 0.04, -0.35 and -1.
    const auto jet = [&](float from, float to, float drop) {
        return Fluttering(Tube({{0, 0, -from},
                                {0, 0.04f, -Mix(from, to, 0.45f)},
                                {0, -drop * 0.35f, -Mix(from, to, 0.85f)},
                                {0, -drop, -to}},
                               {0.04f, 0.07f}, 4, Ends::Open)
                              .Gradient(kSnow.WithAlpha(0.3f), water),
                          0.03f, -kUp);
    };
    const Shape basin =
        Lathe({{1.8f, 0}, {1.82f, 0.38f}, {1.7f, 0.48f}, {1.55f, 0.42f}, {1.52f, 0.3f}}, 16)
            .Gradient(kLilac, kSnow) +
        Disc(1.55f, 16)
            .Paint([&](const Vector3& p) { return p == kZero ? kCornflower : Lighter(water, 0.25f); })
            .Up(0.32f);
    // The drops are matched to the levels: the lower jets end at 1.3 - 1 = 0.3, just under the
    // basin water at 0.32, and the upper ones at 2.05 - 0.75 = 1.3, just under the lower bowl's
    // water at 1.32.
    return Design(Plot(4, 4, kCream) + basin +
                  Lathe({{0.4f, 0.3f}, {0.2f, 0.7f}, {0.14f, 2.35f}}, kLow).Paint(kBlush) +
                  (bowl(0.9f) + jet(0.82f, 1.25f, 1).Ring(6)).Up(1.3f) +
                  (bowl(0.5f) + jet(0.42f, 0.7f, 0.75f).Ring(4).TurnY(45)).Up(2.05f) +
                  Shrub(0.25f, kRose).Ring(4, 2.25f).TurnY(45))
        .Spinning(PlumpHeart(0.7f), kUp * 2.62f, kUp, 40);
}

Design TulipTrough() {
    const Shape trough = Box({1.65f, 0.36f, 0.55f}).Taper(1.12f).Open().Paint(kSky) +
                         Ledge(1.92f, 0.7f, 0.07f).Up(0.32f) + Runner(1.7f, 0.48f, 0, kCocoa).Up(0.33f) +
                         HeartDecal(0.2f, kSnow).Row(3, kRight * 0.5f).Move(0, 0.17f, -0.3f);
    // Five tulips are centred from -0.66 to 0.66 and staggered front to back by parity. Scaling
    // precedes the move, so the spacing is not enlarged.
    return trough + Many(5, [](int i) {
               return Tulip(i % 2 ? kButter : kRose)
                   .Scale(1.8f)
                   .Move(0.33f * i - 0.66f, 0.34f, i % 2 ? 0.1f : -0.08f);
           });
}

Design SunflowerPots() {
    const auto sunflower = [](float height, const Color& pot) {
        const Shape head =
            Flat(outline::Scallop(0.34f, 9, 0.16f, 3)).TwoSided().Paint(kGold).LitFrom(kUp, 0.3f) +
            Dome(0.16f, 0.07f, 7).TurnX(-90).Paint(kCocoa);
        // Only the stalk, leaves and head sway; the pot stays still. The head is tilted at the
        // origin before it is lifted, since tilting afterwards would swing it away from the stalk.
        return Pot(0.32f, 0.4f, pot) + Swaying(Rod(kZero, kUp * height, 0.03f, 3).Paint(kLeaf) +
                                                   Frond(0.22f, 0.36f).TurnZ(55).MirrorX().Up(0.5f) +
                                                   head.TurnX(25).Move(0, height, -0.05f),
                                               0.04f);
    };
    return sunflower(1.35f, kPeach).Move(-0.5f, 0, 0) + sunflower(1.05f, kLilac).Move(0.5f, 0, 0);
}

}  // namespace

Designs GardenPieces() {
    return {
        {"Decoration_001", BlossomCorner}, {"Decoration_002", Pergola},        {"Decoration_005", Fountain},
        {"Flowerpot02_b01", TulipTrough},  {"Flowerpot02_b02", SunflowerPots},
    };
}

}  // namespace fw::content
