/*
 * Assembles small plants, a mushroom and a stone from simple solids, each part being shaped at the
 * origin, painted and then moved into place. Flowers join a Stem to a head, and both bushes grow
 * from the balls that BushBalls returns. Variation comes from random streams seeded by the caller,
 * so the same arguments give the same shape. Plants on stems and grass go through Swaying once
 * they are assembled; bushes, mushrooms, stones and lily pads stay still.
 */
#include "content/kit/scenery/Plants.h"

#include "content/kit/Wind.h"
#include "content/kit/scenery/Trees.h"
#include "engine/math/Random.h"

namespace fw::kit {
namespace {

constexpr float kSway = 0.025f;
constexpr std::array kFlowerColors{kSnow, kRose, kButter, kLilac, kBlush, kSky};

Shape Blade(float width, float length) {
    return Flat(outline::Leaf(width, length, 4)).TwoSided().LitFrom(kUp, 0.85f);
}

Shape Stem(float height) {
    const Shape leaf = Blade(0.09f, height * 0.62f).TurnZ(42).TurnX(25);
    return (Rod(kZero, kUp * height, 0.014f, 3) + leaf.MirrorX()).Gradient(Darker(kLeaf, 0.15f), kLeaf);
}

// The order is part of the contract: FloweringBush picks balls by index, 0 for the middle, 1 for
// the -x side and 2 for the +x side.
std::vector<Ball> BushBalls(int seed) {
    RandomStream chance(seed + 3);
    return {{{0, 0.28f, 0.05f}, 0.45f},
            {{-0.38f, 0.16f, chance.Range(-0.15f, 0.1f)}, chance.Range(0.28f, 0.35f)},
            {{0.4f, 0.14f, chance.Range(-0.15f, 0.1f)}, chance.Range(0.26f, 0.34f)}};
}

}  // namespace

// The front is -z, so the heart is moved that way to lie just before the petals instead of in
// their plane.
Shape Floret(float radius, const Color& petals, const Color& heart) {
    return Flat(outline::Scallop(radius, 5, radius * 0.55f, 4)).Paint(petals).LitFrom(kUp, 0.4f) +
           Flat(outline::Circle(radius * 0.33f, 6))
               .Paint(heart)
               .LitFrom(kUp, 0.4f)
               .Move(0, 0, -radius * 0.1f);
}

Shape FlowerHead(float radius, const Color& petals, const Color& heart) {
    const Shape petal = Puffy(outline::Petal(radius * 0.78f, radius, 8), radius * 0.3f, 1)
                            .Gradient(Lighter(petals, 0.5f), petals);
    // A dome rises along y; the quarter turn points it to the front, like the petals.
    return petal.TurnX(-12).Rosette(6) + Dome(radius * 0.33f, radius * 0.3f, kLow).TurnX(-90).Paint(heart);
}

Shape Daisy(const Color& petals, bool plump) {
    // Gold would hardly show on butter petals. The match is exact, so any other yellow still gets
    // the gold heart.
    const Color heart = petals == kButter ? kTangerine : kGold;
    // A floret is flat and faces the front, so this disc closes the head when it is seen from
    // behind.
    const Shape back = Flat(outline::Circle(0.08f, 5)).Paint(petals).InsideOut();
    const Shape head = plump ? FlowerHead(0.13f, petals, heart) : Floret(0.12f, petals, heart) + back;
    return Swaying(Stem(0.26f) + head.TurnX(42).Move(0, 0.28f, -0.015f), kSway);
}

Shape Tulip(const Color& petals) {
    const Shape cup =
        Lathe({{0, 0}, {0.07f, 0.035f}, {0.078f, 0.1f}, {0.05f, 0.15f}, {0, 0.12f}}, 6)
            .Warp([](const Vector3& p) {
                // Three crests around the rim. Of the profile, only the point at 0.15 lies above
                // 0.13, so the belly and the sunken middle at 0.12 keep their height.
                return p + kUp * (p.y > 0.13f ? 0.022f * std::cos(3 * std::atan2(p.z, p.x)) : 0);
            });
    return Swaying(Stem(0.27f) + cup.Gradient(petals, Lighter(petals, 0.3f)).Up(0.25f), kSway);
}

Shape Lupin(const Color& bells) {
    // Radii shrink as 0.075, 0.059, 0.043 and heights go 0.3, 0.394, 0.476; the gaps shrink too,
    // so that neighbouring balls still overlap.
    const Shape spike = Many(3, [](int i) {
        return Sphere(0.075f - 0.016f * i, kTiny).TurnY(36.0f * i).Up(0.3f + 0.1f * i - 0.006f * i * i);
    });
    return Swaying(Stem(0.27f) + spike.Gradient(bells, Lighter(bells, 0.5f)), kSway);
}

Shape FlowerPatch(float radius, int count, int seed) {
    constexpr float kGoldenAngle = 137.5f;
    RandomStream chance(seed + 11);
    const std::size_t firstColor = chance.Next() % kFlowerColors.size();
    return Many(count, [&](int i) {
        // Daisies alternate between two neighbouring colours of the list. Every third flower is a
        // tulip or a lupin in its default colour, and the seed's parity decides which for the
        // whole patch.
        const Color& color = kFlowerColors[(firstColor + i % 2) % kFlowerColors.size()];
        const Shape flower = i % 3 != 2 ? Daisy(color) : seed % 2 ? Lupin() : Tulip();
        // The golden angle keeps flowers from lining up, and the square root keeps their density
        // even: of 10, the first stands at 0.17 of the radius and the last at 0.96.
        const Vector3 place =
            FromEuler(0, kGoldenAngle * (i + seed), 0) * kForward * (radius * std::sqrt((i + 0.3f) / count));
        const float size = chance.Range(0.8f, 1.2f);
        return flower.Scale(size).TurnY(chance.Range(-35.0f, 35.0f)).Move(place);
    });
}

Shape GrassTuft(const Color& color, int seed) {
    RandomStream chance(seed + 7);
    // The blades lean by -32, 0 and 32 degrees, the upright one being 0.06 longer.
    const Shape tuft = Many(3, [&](int i) {
        const float length = chance.Range(0.2f, 0.26f) + (i == 1 ? 0.06f : 0);
        return Flat(outline::Petal(0.085f, length, 6))
            .TwoSided()
            .TurnZ(32.0f * (i - 1))
            .TurnY(chance.Range(-30.0f, 30.0f));
    });
    return Swaying(tuft.LitFrom(kUp).Gradient(Mix(color, kPine, 0.7f), Mix(color, kLeaf, 0.4f)), kSway);
}

Shape Bush(const Color& leaves, int seed, int sides) {
    // The middle ball reaches down to 0.28 - 0.45 = -0.17; what is under the ground is dropped.
    return Foliage(BushBalls(seed), leaves, sides).Without([](const Vector3& p) { return p.y < 0; });
}

Shape FloweringBush(const Color& flowers, int seed, int sides) {
    // The same seed must go to Bush below, or the flowers would sit inside the leaves or float off
    // them.
    const std::vector<Ball> balls = BushBalls(seed);
    // The flower is first moved out to the ball's surface, so that both turns swing it around the
    // ball's centre; only then does it go to the ball's place.
    const auto flowerOn = [&](int ball, float rise, float turn) {
        return Floret(0.1f, flowers)
            .Move(0, 0, -balls[ball].Radius)
            .TurnX(rise)
            .TurnY(turn)
            .Move(balls[ball].Center);
    };
    return Bush(kLeaf, seed, sides) + flowerOn(0, 12, -10) + flowerOn(0, 48, 35) + flowerOn(0, 58, -65) +
           flowerOn(0, 35, 175) + flowerOn(1, 25, 25) + flowerOn(1, 50, 115) + flowerOn(2, 35, -35);
}

Shape Mushroom(const Color& cap, int sides) {
    constexpr float kRadius = 0.24f;
    const Shape spot =
        Flat(outline::Circle(0.045f, sides > kLow ? 10 : 6)).Paint(kSnow).Move(0, 0, -kRadius * 1.005f);
    // The spots join the cap before it is squashed, so they stay on its surface; they sit at 1.005
    // of its radius to lie just above it.
    const Shape top = Dome(kRadius, kRadius, sides + 2).Gradient(cap, Lighter(cap, 0.2f)) +
                      spot.TurnX(24).Ring(4) + spot.TurnX(60).Ring(3).TurnY(40);
    const Shape gills = Disc(kRadius, sides + 2).InsideOut().Paint(kSand);
    const Shape stalk = Lathe({{0.08f, 0}, {0.105f, 0.07f}, {0.07f, 0.26f}}, sides - 2)
                            .Gradient(kCream, Darker(kCream, 0.3f));
    // The stalk ends at 0.26 and the cap starts at 0.24, so the tilt opens no gap between them.
    return stalk + (top.Scale(1, 0.85f, 1) + gills).TurnZ(7).Up(0.24f);
}

Shape Stone(int seed, const Color& color, int sides) {
    return Ellipsoid({0.32f, 0.22f, 0.26f}, sides)
        .Lumpy(0.05f, 0.35f, seed)
        .Up(0.06f)
        .Without([](const Vector3& p) { return p.y < 0; })
        .Gradient(Darker(color, 0.4f), Lighter(color, 0.2f));
}

Shape LilyPad(const Color& flower) {
    Outline pad = outline::Circle(0.3f, 12);
    // Pulling one rim point in from 0.3 to 0.05 cuts the notch.
    pad[0] = {0.05f, 0};
    const Shape leaf = Flat(pad).TurnX(90).Gradient(kLeaf, kGrass, kRight).Up(0.015f);
    if (flower.a == 0) return leaf;
    const Shape petal = Puffy(outline::Leaf(0.11f, 0.19f, 4), 0.05f, 1).Gradient(kSnow, flower);
    return leaf + (petal.TurnX(-55).Ring(6) + Dome(0.05f, 0.08f, kTiny).Paint(kGold)).Up(0.03f);
}

Shape Reeds() {
    const Shape reed = Rod(kZero, kUp * 0.82f, 0.012f, 3).Paint(kLeaf) +
                       Ellipsoid({0.04f, 0.12f, 0.04f}, kTiny).Paint(kWood).Up(0.62f);
    return Swaying(reed + reed.Scale(0.8f).TurnZ(14) + reed.Scale(0.88f).TurnZ(-12).TurnX(8) +
                       GrassTuft(kLeaf).Scale(1, 1.8f, 1),
                   kSway);
}

}  // namespace fw::kit
