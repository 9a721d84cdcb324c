/*
 * Builds the loose furniture of the castle rooms as Shape values, put together from kit primitives
 * that are painted and moved into place. The front is towards -z, so a detail that has to show
 * gets a slightly lower z than the surface behind it. Larger pieces reuse smaller ones: a bookcase
 * is filled with book rows and crystals, and the candle shares its flame with the cauldron.
 * Functions that take a seed start a random stream of their own, so no state passes between calls.
 */
#include "content/castle_puzzle/props/Furnishings.h"

#include "content/kit/Architecture.h"
#include "content/kit/scenery/Plants.h"
#include "engine/math/Random.h"

namespace fw::content::castle {
namespace {

// Takes one draw from the caller's stream, so an extra call shifts the later sizes, angles and
// colours of the same row or pile.
Color CoverColor(RandomStream& chance) {
    constexpr std::array kCovers{kRose, kTeal, kCornflower, kButter, kViolet, kCherry, kMint, kPeach};
    return kCovers[chance.Next() % kCovers.size()];
}

Shape Flame(float size) {
    return Lathe({{0, 0}, {0.3f, 0.2f}, {0.24f, 0.5f}, {0, 1}}, 6)
        .Scale(size)
        .Gradient(kTangerine.WithAlpha(0), kButter.WithAlpha(0));
}

}  // namespace

Shape BookRow(float width, int seed) {
    RandomStream chance(static_cast<std::uint64_t>(seed));
    Shape row;
    // Books are laid until 0.09 or less is left, so a width of 0.09 or less gives an empty row.
    // The last one may overrun: with width 1 it can start just below 0.41 and, at 0.14 wide, end
    // near 0.55 instead of 0.5.
    for (float x = -width / 2; x < width / 2 - 0.09f;) {
        const Vector3 size(chance.Range(0.08f, 0.14f), chance.Range(0.26f, 0.38f), 0.24f);
        const Color cover = CoverColor(chance);
        const Shape band =
            Flat(outline::Rectangle(size.x - 0.02f, 0.025f)).Paint(kCream).Move(0, 0.75f * size.y, -0.123f);
        row += (Box(size).Open().Open(kForward).Gradient(Darker(cover, 0.3f), cover) + band)
                   .Move(x + size.x / 2, 0, 0);
        x += size.x + 0.008f;
    }
    return row;
}

Shape BookPile(int count, int seed) {
    constexpr float kThickness = 0.11f;
    RandomStream chance(static_cast<std::uint64_t>(seed));
    return Many(count, [&](int book) {
        const Shape board = Box({0.5f, 0.02f, 0.36f});
        const Shape cover =
            board + board.Up(kThickness - 0.02f) + Box({0.03f, kThickness, 0.36f}).Move(-0.25f, 0, 0);
        // Height stays unscaled, so books still meet at steps of 0.11 while each loses 0.06 of its
        // width and depth: index 4 is at 0.76. The factor stays positive up to index 16, which
        // limits the count to 17.
        return (cover.Paint(CoverColor(chance)) + Box({0.46f, kThickness - 0.01f, 0.32f}).Paint(kCream))
            .TurnY(chance.Range(-35.0f, 35.0f))
            .Scale(1 - 0.06f * static_cast<float>(book), 1, 1 - 0.06f * static_cast<float>(book))
            .Up(kThickness * static_cast<float>(book));
    });
}

Shape Bookcase(float width, int shelves, const Color& wood, int seed) {
    constexpr float kShelfHeight = 0.48f;
    constexpr float kPlinth = 0.2f;
    constexpr float kDepth = 0.36f;
    // Width 1.2 with 3 shelves gives 0.2 + 1.44 + 0.42 = 2.06; the last term is the room under the
    // arch.
    const float height = kPlinth + kShelfHeight * static_cast<float>(shelves) + 0.35f * width;
    const Outline arch = outline::Arch(width, height, 8);
    const Shape frame = Tube(path::Of(arch), 0.06f, 6).Scale(1, 1, 3.2f).Move(0, 0, -kDepth / 2) +
                        RoundedBox({width + 0.2f, kPlinth, kDepth + 0.1f}, 0.04f).Move(0, 0, -kDepth / 2);
    return frame.Paint(wood) + Flat(arch).Paint(Darker(wood, 0.8f)).Move(0, 0, -0.04f) +
           PlumpHeart(0.24f, kGold).Move(0, height, -kDepth - 0.02f) + Many(shelves + 1, [&](int shelf) {
               // Index `shelves` is one more board, under the arch, and carries crystals. Rows are
               // narrower by 0.06 a side, which takes up the nearly 0.05 by which a last book can
               // overrun. Books are at most 0.38 tall and fit the 0.43 between boards.
               const Shape things =
                   shelf < shelves ? BookRow(width - 0.12f, seed + shelf) : Crystals(kSky, seed).Scale(0.42f);
               return (Box({width, 0.05f, kDepth - 0.04f}).Paint(wood).Up(-0.05f) + things)
                   .Move(0, kPlinth + 0.01f + kShelfHeight * static_cast<float>(shelf), -kDepth / 2);
           });
}

Shape WallShelf(float width, const Color& wood) {
    const Shape bracket = Extrude({{0, 0}, {0.26f, 0}, {0.08f, -0.08f}, {0, -0.26f}}, 0.06f)
                              .TurnY(90)
                              .Move(0.36f * width, -0.06f, 0);
    return RoundedBox({width, 0.07f, 0.36f}, 0.025f).Paint(wood).Move(0, -0.07f, -0.18f) +
           bracket.MirrorX().Paint(Darker(wood));
}

Shape Candle(float height, const Color& wax) {
    return Cylinder(0.045f, height, 7, 0.015f).Gradient(wax, Lighter(wax).WithAlpha(0.3f)) +
           Flame(0.15f).Up(height);
}

Shape Candelabra(float height) {
    // With height 1.5 the fork is at 0.95, the outer flames start at 1.4 and the middle one at
    // 1.53. The stem's profile climbs steadily only while 0.5 * fork exceeds 0.3, that is for
    // heights above 1.15.
    const float fork = height - 0.55f;
    const Shape cup = Cone(0.03f, 0.06f, kLow, 0.085f).Paint(kGold) + Candle(0.2f).Up(0.05f);
    const Shape stem = Lathe({{0.22f, 0},
                              {0.18f, 0.05f},
                              {0.05f, 0.13f},
                              {0.028f, 0.3f},
                              {0.028f, 0.5f * fork},
                              {0.07f, 0.55f * fork},
                              {0.028f, 0.6f * fork},
                              {0.028f, fork + 0.34f}},
                             kLow);
    return (stem + Tube(path::Arc(0.25f, 180, 360), 0.022f, 5).Up(fork + 0.22f)).Paint(kGold) +
           cup.At({{-0.25f, fork + 0.2f, 0}, {0, fork + 0.33f, 0}, {0.25f, fork + 0.2f, 0}});
}

Shape RoundRug(float radius, const std::vector<Color>& colors) {
    constexpr float kRingWidth = 0.13f;
    // Each ring lies on the one before, so only the last is drawn whole.
    constexpr float kOverlap = 0.02f;
    const int count = static_cast<int>(colors.size());
    return Many(count, [&](int ring) {
        const auto n = static_cast<float>(ring);
        const Outline edge =
            ring == 0 ? outline::Scallop(radius, 32, 0.07f, 3) : outline::Circle(radius - n * kRingWidth, 40);
        // With radius 1 and three colours the rings run from 1 to 0.85 and from 0.87 to 0.72, and
        // a full disc of 0.74 comes last. Each lies 0.002 higher, so overlapping parts don't share
        // a plane.
        const Shape face =
            ring + 1 < count ? Band(edge, radius - (n + 1) * kRingWidth - kOverlap) : Flat(edge);
        return face.TurnX(90).Up(0.004f + 0.002f * n).Paint(colors[ring]);
    });
}

Shape PottedFern(const Color& pot) {
    const Shape fronds = Many(11, [](int frond) {
        const auto n = static_cast<float>(frond);
        // Later fronds are shorter and steeper, from 0.85 long at 52 degrees to 0.6 at 12. Steps
        // of 137 degrees, close to the golden angle, keep them from lining up. The lean has to
        // come before the turn, or they would all tip the same way.
        return Puffy(outline::Leaf(0.2f, 0.85f - 0.025f * n), 0.04f, 1)
            .Gradient(kPine, kGrass)
            .TurnX(-52 + 4 * n)
            .TurnY(137 * n);
    });
    return Pot(0.22f, 0.34f, pot).Shaded() + fronds.Up(0.3f);
}

Shape HerbBunch(const Color& flowers) {
    const Shape sprig = Puffy(outline::Leaf(0.1f, 0.4f), 0.04f, 1).Gradient(kPine, kGrass) +
                        Floret(0.05f, flowers).Move(0, 0.36f, -0.03f);
    return Rod(kZero, {0, -0.14f, 0}, 0.008f).Paint(kSand) + Sphere(0.035f, kTiny).Paint(kRose).Up(-0.15f) +
           Many(5, [&](int i) {
               // Angles run from 152 to 208, a fan around 180, which is straight down. Odd sprigs
               // come forward to keep neighbours apart.
               return sprig.TurnZ(152 + 14 * static_cast<float>(i)).Move(0, -0.12f, i % 2 == 0 ? 0 : -0.03f);
           });
}

Shape StarGarland(const Vector3& from, const Vector3& to, int stars) {
    // Stars take the points 1 to `stars`, leaving the end at `from` bare; one more than the star
    // count is passed so that the last index exists.
    const Path string = path::Sag(from, to, 0.3f, stars + 1);
    return Tube(string, 0.008f, 3, Ends::Open).Paint(kCream) + Many(stars, [&](int star) {
               const Color light = Lighter(std::array{kButter, kBlush, kMint}[star % 3], 0.15f);
               return Puffy(outline::Star(0.085f), 0.05f, 1)
                   .Paint(light.WithAlpha(0.3f))
                   .Move(string[star + 1])
                   .Up(-0.07f);
           });
}

Shape Crystals(const Color& color, int seed) {
    RandomStream chance(static_cast<std::uint64_t>(seed));
    const Shape spike = Lathe({{0.07f, 0}, {0.11f, 0.45f}, {0, 0.62f}}, 5)
                            .Faceted()
                            .Gradient(color, Lighter(color, 0.6f).WithAlpha(0.6f));
    // One upright spike of full size, then five smaller ones 72 degrees apart, tilted before they
    // are turned so that they lean outwards all round.
    return spike + Many(5, [&](int i) {
               return spike.Scale(chance.Range(0.5f, 0.8f))
                   .TurnZ(chance.Range(22.0f, 42.0f))
                   .TurnY(72 * static_cast<float>(i) + 10);
           });
}

Shape Cauldron(const Color& brew) {
    const Color iron = Mix(kViolet, kPlum, 0.35f);
    const Shape pot = Lathe(outline::Smooth({{0, 0.18f}, {0.36f, 0.25f}, {0.5f, 0.5f}, {0.4f, 0.78f}}), 16)
                          .Gradient(iron, kViolet);
    // The leg is modelled at the front; turning the ring by half a step puts it at the back and
    // leaves the fire in view.
    const Shape legs = Tube({{0, 0.3f, -0.3f}, {0, 0.04f, -0.4f}}, 0.055f, 6).Ring(3).TurnY(60).Paint(iron);
    // The ring's flames are 0.17 tall and end below the pot's lowest point at 0.18. The middle one
    // passes through the bottom and ends inside, under the brew.
    const Shape fire = Flame(0.17f).Ring(9, 0.27f) + Flame(0.3f).Tint(kPeach) +
                       Tube({{-0.3f, 0.04f, -0.2f}, {0.3f, 0.04f, -0.12f}}, 0.05f, 5).Paint(kWood);
    return pot + legs + fire + Torus(0.41f, 0.055f, 16).Paint(kGold).Up(0.79f) +
           Disc(0.4f, 16).Paint(brew.WithAlpha(0)).Up(0.78f) +
           Torus(0.09f, 0.022f, 10, 4).TurnX(90).Paint(kGold).Move(0.53f, 0.58f, 0).MirrorX() +
           PlumpStar(0.13f).Move(0, 0.5f, -0.5f) +
           Tube({{0.1f, 0.7f, 0}, {0.34f, 1.2f, 0.1f}}, 0.028f, 5).Paint(kBiscuit);
}

Shape Broom() {
    return Lathe({{0, 0}, {0.19f, 0}, {0.15f, 0.25f}, {0.05f, 0.45f}}, 12).Wedges({kButter, kBiscuit}, 12) +
           Torus(0.07f, 0.03f, kLow, 4).Paint(kBerry).Up(0.41f) +
           Tube({{0, 0.4f, 0}, {0, 1.45f, 0}}, 0.028f, 5).Paint(kWood);
}

Shape Owl() {
    const Color feathers = Mix(kBiscuit, kWood, 0.4f);
    const Shape eye = Ellipsoid({0.075f, 0.075f, 0.03f}, 10).Paint(kSnow) +
                      Ellipsoid({0.042f, 0.045f, 0.02f}, kLow).Paint(kPlum).Move(0, 0, -0.02f) +
                      Sphere(0.013f, kTiny).Move(0.012f, 0.018f, -0.04f);
    // Modelled for +x only; MirrorX supplies the other half, so a change here alters both sides.
    const Shape side = eye.TurnY(-18).Move(0.07f, 0.33f, -0.125f) +
                       Cone(0.05f, 0.11f, 5).Paint(feathers).TurnZ(-25).Move(0.09f, 0.4f, 0) +
                       Ellipsoid({0.05f, 0.14f, 0.1f}, kLow).Paint(Darker(feathers)).Move(0.16f, 0.18f, 0) +
                       Sphere(0.035f, kTiny).Paint(kTangerine).Move(0.06f, 0.02f, -0.1f);
    return Ellipsoid({0.18f, 0.23f, 0.16f}).Paint(feathers).Up(0.23f) +
           Ellipsoid({0.115f, 0.125f, 0.07f}, 10).Paint(kCream).Move(0, 0.15f, -0.1f) + side.MirrorX() +
           Cone(0.026f, 0.07f, 5).Paint(kTangerine).TurnX(-150).Move(0, 0.3f, -0.16f);
}

}  // namespace fw::content::castle
