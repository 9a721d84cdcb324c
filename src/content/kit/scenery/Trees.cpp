/*
 * Builds trees from a trunk and a crown. A leafy crown is a list of overlapping balls: Crown makes
 * it, Foliage turns it into a mass of leaves, and Dotted looks for open places on the same balls,
 * so both need the same list or the same seed. Pines, poplars and the distant trees use lathed or
 * stretched solids instead. The near trees end in Swaying, while FarTree and FarPine stand still.
 */
#include "content/kit/scenery/Trees.h"

#include "content/kit/Wind.h"
#include "content/kit/scenery/Plants.h"
#include "engine/math/Random.h"

namespace fw::kit {
namespace {

constexpr float kSway = 0.05f;
/// Leaves let light through, so they glow a little and their shaded side stays fresh.
constexpr Color kTranslucence = kWhite.WithAlpha(0.7f);

/// Green warms towards yellow in the sun and cools towards teal; other colours just pale and deepen.
Shape Sunlit(const Shape& leaves, const Color& color) {
    // Green has to exceed both others strictly, so a yellow with equal red and green takes the
    // other branch.
    const bool isGreen = color.g > color.r && color.g > color.b;
    return leaves
        .Gradient(isGreen ? Mix(color, kPine, 0.45f) : Darker(color * Lighter(color, 0.4f), 0.1f),
                  isGreen ? Mix(color, Color::Hex(0xE4F88A), 0.6f) : Lighter(color, 0.3f))
        .Tint(kTranslucence);
}

// The foot flares to 1.7 times the radius. Integer division rounds the sides down, and kTiny is
// the least.
Shape Trunk(float radius, float height, int sides) {
    return Lathe({{radius * 1.7f, 0}, {radius * 1.1f, height * 0.2f}, {radius * 0.85f, height}},
                 std::max(sides * 3 / 4, kTiny))
        .Gradient(kWood, Darker(kWood, 0.4f));
}

/// One big ball with a ring of smaller ones about its waist and one on top.
std::vector<Ball> Crown(const Vector3& center, float radius, float spread, int seed) {
    RandomStream chance(seed + 17);
    std::vector<Ball> balls{{center, radius}};
    const float start = chance.Range(0.0f, 90.0f);
    for (int i = 0; i < 5; ++i) {
        // Five steps of 72 degrees close the circle, with a random start. For RoundCrown the
        // centres lie 0.92 * 0.72 = 0.66 out and the balls measure at least 0.52, so they bulge
        // well past the big one.
        const Vector3 outwards = FromEuler(chance.Range(8.0f, 32.0f), start + 72 * i, 0) * kForward;
        balls.push_back({center + outwards * (radius * spread), radius * chance.Range(0.56f, 0.7f)});
    }
    balls.push_back({center + Vector3(chance.Range(-0.25f, 0.25f), 0.6f, -0.1f) * radius, radius * 0.64f});
    return balls;
}

/// Copies of an ornament, facing outwards, on the open parts of a crown.
Shape Dotted(const std::vector<Ball>& crown, const Shape& ornament, int count, int seed) {
    RandomStream chance(seed + 5);
    std::vector<Vector3> taken;
    Shape dots;
    // Tries go round the balls in turn and stop at 20 per ornament, so a crown with little open
    // surface may carry fewer than `count`.
    for (int attempt = 0; attempt < count * 20 && std::ssize(taken) < count; ++attempt) {
        const Ball& ball = crown[attempt % crown.size()];
        // Most views are from the front, so more of them go there.
        const Vector3 outwards = Normalized(chance.OnUnitSphere() + Vector3(0, 0.3f, -0.4f));
        const Vector3 place = ball.Center + outwards * ball.Radius;
        const auto covers = [&](const Ball& other) {
            // The ball's own surface point must not count as covered, hence the comparison of
            // addresses. The margin of 0.04 also rejects places right at a seam between balls.
            return &other != &ball && glm::distance(place, other.Center) < other.Radius + 0.04f;
        };
        const auto crowds = [&](const Vector3& other) { return glm::distance(place, other) < 0.62f; };
        // Undersides are left bare, and ornaments keep 0.62 apart.
        if (outwards.y < -0.25f || std::ranges::any_of(crown, covers) || std::ranges::any_of(taken, crowds))
            continue;
        taken.push_back(place);
        // An ornament's front is -z, so it has to look along -outwards for that front to face out.
        // It is sunk by 0.02 so that it does not hover.
        dots += ornament.Turn(LookRotation(-outwards)).Move(place - outwards * 0.02f);
    }
    return dots;
}

std::vector<Ball> RoundCrown(int seed) {
    return Crown({0, 1.95f, 0}, 0.92f, 0.72f, seed);
}

}  // namespace

Shape Foliage(const std::vector<Ball>& balls, const Color& color, int sides) {
    return Sunlit(Puffs(balls, sides), color).ShadedAloft(0.55f);
}

Shape RoundTree(const Color& leaves, int seed, int sides) {
    // The trunk ends at 1.3, inside the big ball, whose lowest point is 1.95 - 0.92 = 1.03.
    return Swaying(Trunk(0.22f, 1.3f, sides) + Foliage(RoundCrown(seed), leaves, sides), kSway);
}

Shape FruitTree(const Color& fruit, int seed, int sides) {
    const Shape piece = Sphere(0.14f, sides > kLow ? kLow : kTiny).Gradient(fruit, Lighter(fruit, 0.25f));
    // RoundCrown is computed again from the same seed, which gives the very balls that RoundTree
    // was built on.
    return Swaying(RoundTree(kLeaf, seed, sides) + Dotted(RoundCrown(seed), piece, 10, seed), kSway);
}

Shape BlossomTree(const Color& blossom, int seed, int sides) {
    const std::vector<Ball> crown = Crown({0, 2.1f, 0}, 0.88f, 0.98f, seed);
    // Both ends may stay open because they are hidden: the lower one inside the trunk, the upper
    // one 0.71 from the middle of a ball of radius 0.88.
    const Shape bough =
        Tube({{0, 0.6f, 0}, {0.3f, 1.05f, 0}, {0.5f, 1.6f, 0}}, {0.15f, 0.1f}, kTiny, Ends::Open);
    const Shape wood = Trunk(0.21f, 0.85f, sides) + bough.Paint(Darker(kWood, 0.35f)).Ring(3);
    return Swaying(wood + Foliage(crown, blossom, sides) + Dotted(crown, Floret(0.16f, kSnow), 12, seed),
                   kSway);
}

Shape PineTree(const Color& needles, int sides) {
    // The profile runs from the underside near the trunk out to the hem and up to the tip. The
    // colour darkens upwards, where the next skirt covers it.
    const auto skirt = [&](float radius, float height) {
        const Outline profile{{0.3f * radius, 0.02f},
                              {0.9f * radius, 0},
                              {radius, 0.14f},
                              {0.5f * radius, 0.55f * height},
                              {0, height}};
        return Lathe(outline::Smooth(profile, sides > kLow ? 2 : 1), sides + 1)
            .Gradient(Mix(needles, kLime, 0.3f), Darker(needles, 0.2f))
            .Tint(kTranslucence);
    };
    // Nothing covers the top skirt, so it is recoloured to grow lighter upwards instead.
    const Shape top = skirt(0.6f, 1.15f)
                          .Gradient(Mix(needles, kLime, 0.25f), Mix(needles, kLime, 0.45f))
                          .Tint(kTranslucence);
    // Each skirt starts below the tip of the one beneath: the first spans 0.55 to 2.15, the second
    // 1.35 to 2.75 and the top 2.15 to 3.3.
    return Swaying(Trunk(0.17f, 0.7f, sides) + skirt(1.1f, 1.6f).Up(0.55f) +
                       skirt(0.86f, 1.4f).TurnY(20).Up(1.35f) + top.Up(2.15f),
                   kSway);
}

Shape PoplarTree(const Color& leaves, int sides) {
    const Shape crown = Ellipsoid({0.85f, 1.35f, 0.85f}, sides + 2).Taper(0.55f).Up(1.95f);
    return Swaying(Trunk(0.15f, 0.8f, sides) + Sunlit(crown, leaves), kSway);
}

Shape FarTree(const Color& leaves) {
    return Rod(kZero, kUp, 0.2f, 4).Paint(kWood) +
           Sunlit(Ellipsoid({1.2f, 1.15f, 1.2f}, 7), leaves).Up(1.75f);
}

Shape FarPine(const Color& needles) {
    // As tall as PineTree, 3.3, but without a trunk: the narrow foot at y = 0 takes its place.
    return Sunlit(Lathe({{0.4f, 0}, {1, 0.6f}, {0.65f, 1.7f}, {0, 3.3f}}, 6), needles);
}

}  // namespace fw::kit
