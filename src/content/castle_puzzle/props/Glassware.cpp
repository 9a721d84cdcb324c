/*
 * Turns a number counted from 1 into a potion or a bottle. A potion takes its colour first, then
 * one of eight bodies, and gets a common neck, cork and glint; a bottle comes from one of seven
 * builders picked from a table. Those builders join a body of their own to shared parts whose
 * heights are fixed. The bottle neck begins at 0.6, so a body must reach at least that high to
 * leave no gap.
 */
#include "content/castle_puzzle/props/Glassware.h"

#include "content/kit/Architecture.h"

namespace fw::content::castle {
namespace {

using namespace kit;

constexpr int kRound = 16;

// Rounds the profile off before spinning it; Turreted and CrownJewel call Lathe directly and so
// keep their edges.
Shape Blown(const Outline& profile) {
    return Lathe(outline::Smooth(profile), kRound);
}

Shape Glint(float length, const Vector3& at) {
    return Ellipsoid({0.28f * length, length, 0.2f * length}, 6)
        .Paint(kWhite.WithAlpha(0))
        .TurnZ(-28)
        .Move(at);
}

/// The vertex on the body's front that is nearest to a spot.
Vector3 FrontOf(const Shape& body, const Vector2& spot) {
    // Distance is measured in x and y, and half of z is added because the front has the lower z. A
    // front vertex 0.02 off at z = -0.1 scores -0.03 and beats an exact match at z = 0.1, which
    // scores 0.05. The body must have at least one vertex.
    return std::ranges::min(body.Data().Positions, {}, [&](const Vector3& vertex) {
        return glm::distance(Vector2(vertex), spot) + 0.5f * vertex.z;
    });
}

Shape PotionBody(int number) {
    switch (number) {
        case 1: return Sphere(0.16f, kRound).Up(0.155f);
        case 2: return Puffy(outline::Heart(0.36f), 0.18f, 3).Grounded();
        case 3: return Puffy(outline::Rounded(outline::Star(0.205f), 0.035f), 0.17f).Grounded();
        case 4: return Lathe({{0, 0}, {0.15f, 0}, {0.175f, 0.02f}, {0.17f, 0.05f}, {0.04f, 0.31f}}, kRound);
        case 5: return Capsule(0.075f, 0.35f, kMedium) + Cylinder(0.11f, 0.03f, kMedium, 0.012f);
        case 6: return RoundedBox({0.28f, 0.28f, 0.2f}, 0.04f, 2);
        case 7:
            return Tube(path::Arc(0.125f, 55, 325, 14), {0.012f, 0.06f, 0.078f, 0.06f, 0.012f}, 10)
                .Move(0.03f, 0.18f, 0);
        // Serves 8 alone: Potion looks up the colour first, and that throws for numbers outside 1
        // to 8.
        default:
            return Sphere(0.125f, kRound).Scale(1.15f, 0.8f, 1).Up(0.095f) +
                   Sphere(0.09f, kMedium).Up(0.245f);
    }
}

/// The neck and golden lip that all bottles share.
Shape Neck(const Color& glass) {
    // The disc closes the open mouth at 0.925, just below the middle of the golden lip at 0.93.
    const float top = kBottleHeight - 0.02f;
    return Lathe({{0.09f, 0.6f}, {0.075f, 0.8f}, {0.125f, top}}, kMedium).Paint(Lighter(glass, 0.4f)) +
           Disc(0.12f).Paint(Darker(glass, 0.7f)).Up(top - 0.005f) +
           Torus(0.125f, 0.028f, kRound).Paint(kGold).Up(top);
}

Shape Foot(float radius) {
    return Lathe({{radius, 0}, {radius, 0.03f}, {0.07f, 0.07f}, {0.06f, 0.18f}}, kRound).Paint(kGold);
}

Shape Glazed(const Shape& body, const Color& glass) {
    // The tint comes before the neck is added, so the neck keeps its own colours.
    return body.Gradient(glass, Lighter(glass, 0.3f)).Tint(kWhite.WithAlpha(0.75f)) + Neck(glass);
}

Shape Handles(float reach) {
    // Both ends are sunk into the glass, one in the neck at 0.78 and one in the body at 0.47.
    // `reach` is how far the outer bend stands from the middle.
    return Tube(path::Smooth(
                    {{0.08f, 0.78f, 0}, {0.7f * reach, 0.85f, 0}, {reach, 0.7f, 0}, {0.22f, 0.47f, 0}}),
                0.026f)
        .MirrorX()
        .Paint(kGold);
}

Shape PearWithBow() {
    const Shape loop = Puffy(outline::Petal(0.14f, 0.19f), 0.07f);
    const Shape bow =
        (loop.TurnZ(-80) + loop.Scale(0.6f, 0.9f, 0.6f).TurnZ(-155)).MirrorX() + Sphere(0.04f, kLow);
    // The glint has a fixed place on this profile, unlike a potion's, and must be moved by hand if
    // the curve changes.
    return Glazed(Blown({{0, 0}, {0.22f, 0.03f}, {0.3f, 0.22f}, {0.2f, 0.48f}, {0.08f, 0.7f}}), kSky) +
           bow.Paint(kRose).Move(0, 0.66f, -0.14f) + Glint(0.07f, {-0.14f, 0.3f, -0.245f});
}

Shape FlowerVase() {
    return Glazed(Blown({{0, 0.1f}, {0.12f, 0.14f}, {0.26f, 0.45f}, {0.22f, 0.62f}, {0.07f, 0.7f}}), kMint) +
           Foot(0.17f) + Handles(0.36f) +
           (Puffy(outline::Scallop(0.14f, 6, 0.06f), 0.05f).Paint(kSnow) + Sphere(0.045f, kLow).Paint(kGold))
               .Move(0, 0.45f, -0.265f);
}

Shape Strawberry() {
    const Shape seed = Ellipsoid({0.014f, 0.024f, 0.014f}, kTiny).Paint(kButter);
    const Shape leaves =
        Puffy(outline::Leaf(0.13f, 0.3f), 0.04f, 1).Paint(kLeaf).TurnX(-108).Ring(7).Up(0.73f);
    // The radii of the seed rings follow the profile at their heights, so they change with it. The
    // middle ring has 9 seeds 40 degrees apart and is turned by half a step.
    return Blown({{0, 0.03f}, {0.14f, 0.1f}, {0.31f, 0.42f}, {0.27f, 0.6f}, {0.07f, 0.68f}})
               .Gradient(kCherry, Lighter(kCherry, 0.2f)) +
           Neck(kMint) + Foot(0.16f) + leaves + seed.Ring(7, 0.2f).Up(0.19f) +
           seed.Ring(9, 0.275f).TurnY(20).Up(0.32f) + seed.Ring(10, 0.313f).Up(0.46f);
}

Shape WingedHeart() {
    // The feathers turn to -42, -70 and -98 degrees while their length falls from 0.32 to 0.22.
    const Shape wing = Many(3, [](int feather) {
        const auto n = static_cast<float>(feather);
        return Puffy(outline::Petal(0.12f, 0.32f - 0.05f * n), 0.05f).TurnZ(-42 - 28 * n);
    });
    return Glazed(Puffy(outline::Heart(0.64f, 28), 0.34f, 3).Grounded().Up(0.1f), Mix(kRose, kBerry, 0.5f)) +
           Foot(0.19f) + wing.Paint(kSnow).Move(0.25f, 0.52f, 0.03f).MirrorX() +
           Glint(0.06f, {-0.15f, 0.54f, -0.14f});
}

Shape Turreted() {
    const Shape wall = Lathe({{0, 0}, {0.29f, 0}, {0.26f, 0.08f}, {0.23f, 0.5f}}, kRound);
    const Shape roof =
        Lathe({{0.34f, 0.47f}, {0.19f, 0.58f}, {0.09f, 0.78f}}, kRound).Wedges({kCornflower, kSky}, kRound);
    return Glazed(wall, kPeach) + roof + Valance(0.34f, 0.06f, {kSnow}).Up(0.48f) +
           Door(0.16f, 0.22f, kBerry).Move(0, 0.02f, -0.28f) +
           Slit(0.06f, 0.11f).Ring(6, 0.25f).TurnY(30).Up(0.27f);
}

Shape RainbowBall() {
    const Shape cloud =
        Puffs({{{0, 0, 0}, 0.12f}, {{0.13f, -0.02f, 0}, 0.09f}, {{-0.13f, -0.02f, 0}, 0.09f}});
    return Sphere(0.32f, kHigh).Stripes({kRainbow.rbegin(), kRainbow.rend()}, 6).Up(0.39f) + Neck(kRose) +
           cloud.Paint(kSnow.WithAlpha(0.6f)).Up(0.1f).Ring(4, 0.19f) + Glint(0.06f, {-0.15f, 0.5f, -0.26f});
}

Shape CrownJewel() {
    const Shape point = Cone(0.05f, 0.14f, 4) + Sphere(0.028f, kTiny).Up(0.15f);
    // Each point leans before the ring spreads them, so every one tilts relative to the middle of
    // the crown.
    return Glazed(
               Lathe({{0, 0.1f}, {0.12f, 0.12f}, {0.33f, 0.42f}, {0.2f, 0.62f}, {0, 0.62f}}, kLow).Faceted(),
               kViolet) +
           Foot(0.22f) +
           (Torus(0.19f, 0.035f, kRound) + point.TurnX(-18).Ring(8, 0.19f)).Paint(kGold).Up(0.62f) +
           PlumpStar(0.13f).Move(0, 0.41f, -0.33f);
}

}  // namespace

Color PotionColor(int number) {
    constexpr std::array kColors{Color::Hex(0xF5404F), Color::Hex(0xFF78C0), Color::Hex(0xFFD22E),
                                 Color::Hex(0x52CC4E), Color::Hex(0x3F86F5), Color::Hex(0xFF8E2E),
                                 Color::Hex(0x8F55EE), Color::Hex(0x2FD6D0)};
    // Number 0 becomes a huge index after the cast, so `at` throws for it just as it does for 9.
    return kColors.at(static_cast<std::size_t>(number - 1));
}

Shape Potion(int number) {
    const Color color = PotionColor(number);
    const Shape neck = (Cylinder(0.04f, 0.1f, kLow).Up(0.27f) + Torus(0.045f, 0.016f, 10, 5).Up(0.37f))
                           .Paint(Lighter(color, 0.7f));
    // Measured down from kPotionHeight: it spans 0.365 to 0.42, so its foot sits in the neck's
    // ring at 0.37.
    const Shape cork = Cone(0.032f, 0.055f, kLow, 0.042f, 0.01f).Paint(kWood).Up(kPotionHeight - 0.055f);
    const Shape body = PotionBody(number);
    return body.Gradient(color, Lighter(color, 0.22f)).Tint(kWhite.WithAlpha(0.7f)) + neck + cork +
           Glint(0.032f, FrontOf(body, {-0.06f, 0.21f}));
}

Shape Bottle(int number) {
    // The order gives the bottles their numbers, so inserting a builder renumbers those after it.
    constexpr std::array kBottles{PearWithBow, FlowerVase,  Strawberry, WingedHeart,
                                  Turreted,    RainbowBall, CrownJewel};
    return kBottles.at(static_cast<std::size_t>(number - 1))();
}

}  // namespace fw::content::castle
