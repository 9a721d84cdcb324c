/*
 * Builds the land as shapes: ground, hills, mountains, trails and water. Ground lays out a flat
 * disc of rings, then lifts and colours it with the functions of its plan; Valley can serve as the
 * height, and MeadowColor steps in when no colours are given. The distant shapes are made from
 * profiles or surfaces and coloured by height. Puddle gives an outline that WaterSheet fills and
 * Bank borders.
 */
#include "content/kit/scenery/Land.h"

#include "content/kit/shape/MeshBuilder.h"

namespace fw::kit {
namespace {

constexpr float kWaterLevel = 0.03f;

}  // namespace

Color MeadowColor(const Vector3& position, float patchSize) {
    // Height is dropped, so the patches do not change where the land rises.
    const Vector3 at = Vector3(position.x, 0, position.z) / patchSize;
    const float patch = Noise(at) + 0.45f * Noise(at * 2.3f, 1);
    // The sign picks the second colour and the size its share. At zero both cases give plain
    // grass, so no edge shows where the sign changes.
    return Lerp(kGrass, patch > 0 ? kLime : Color::Hex(0x74D078), std::abs(patch) * 0.95f);
}

Relief Valley(float flatRadius, float hillRadius, float height, int seed) {
    // Everything is captured by value, since the function outlives this call.
    return [=](float x, float z) {
        const float rise = SmoothStep(flatRadius, hillRadius, std::hypot(x, z));
        // The swells grow with the width of the slope. hillRadius has to differ from flatRadius,
        // or this divides by zero.
        const float swell = Noise(Vector3(x, 0, z) / (0.55f * (hillRadius - flatRadius)), seed);
        return height * rise * (0.55f + 0.45f * swell);
    };
}

Shape Ground(const GroundPlan& plan) {
    // Rings of equal width at first, with more corners the longer they get; then ever wider ones.
    constexpr int kMostCorners = 64;
    constexpr float kGrowth = 1.13f;
    MeshData land;
    land.Positions.push_back(kZero);
    std::uint32_t innerFirst = 0;
    std::uint32_t innerCount = 1;
    // The radius is tested before it grows, so the last ring may lie beyond FarRadius. CellSize
    // must be above zero for the loop to end.
    for (float radius = 0, width = plan.CellSize; radius < plan.FarRadius;) {
        if (radius > plan.NearRadius) width *= kGrowth;
        radius += width;
        const auto first = static_cast<std::uint32_t>(land.Positions.size());
        // Corners about as far apart as the ring is wide: 6 on the first ring, 12 on the second.
        // Past NearRadius the widths grow faster than the radius and the quotient would fall, so
        // the lower bound keeps the count from shrinking.
        const std::uint32_t count =
            std::clamp<std::uint32_t>(kTau * radius / width, innerCount,
                                      std::max<int>(kMostCorners, kTau * plan.NearRadius / plan.CellSize));
        for (std::uint32_t i = 0; i < count; ++i)
            land.Positions.push_back(FromEuler(0, 360.0f * i / count, 0) * kForward * radius);
        // Zips two rings together. Every triangle takes the current corner of both, then steps on
        // along the ring whose next corner comes first; the remainders close the circle. Rings of
        // 6 and 12 give 18 triangles. The centre counts as a ring of one corner and never steps,
        // which makes a fan.
        for (std::uint32_t inner = 0, outer = 0; outer < count || (inner < innerCount && innerCount > 1);) {
            land.Indices.insert(land.Indices.end(), {innerFirst + inner % innerCount, first + outer % count});
            const bool outerLags = outer < count && (outer + 1) * innerCount <= (inner + 1) * count;
            land.Indices.push_back(outerLags ? first + ++outer % count : innerFirst + ++inner % innerCount);
        }
        innerFirst = first;
        innerCount = count;
    }
    // Heights come after the layout, so the rings keep their spacing seen from above, and the
    // colour function gets the lifted position.
    for (Vector3& position : land.Positions) {
        if (plan.Height) position.y = plan.Height(position.x, position.z);
        land.Colors.push_back(plan.Colors ? plan.Colors(position) : MeadowColor(position));
    }
    return Shape(std::move(land));
}

Shape Hill(float radius, float height, const Color& color, int sides) {
    return Lathe({{1, 0}, {0.74f, 0.45f}, {0.5f, 0.76f}, {0.25f, 0.94f}, {0, 1}}, sides)
        .Scale(radius, height, radius)
        .Gradient(Mix(color, kPine, 0.18f), Mix(color, kLime, 0.5f));
}

Shape HillRing(float radius, float height, const Color& color, int seed) {
    constexpr int kHumps = 16;
    const Shape ring = Surface(kHumps * 8, 3, [=](float u, float v) {
        const Vector3 outwards = FromEuler(0, 360 * u, 0) * kForward;
        // The absolute sine has one hump for every half turn, 16 in all. The number must be whole
        // for the ends of the ring to meet.
        const float hump = std::abs(std::sin(u * kPi * kHumps + seed + Noise(outwards * 2.0f, seed)));
        const float crest = height * (0.45f + 0.35f * hump + 0.25f * Noise(outwards * 3.0f, seed + 1));
        // Rises inwards to outwards: with radius 200 and height 20 the foot lies at 150 and the
        // crest at 200. There is no far side, so the ring is meant to be seen from within.
        return outwards * (radius + (v - 1) * height * 2.5f) + kUp * (crest * std::sin(v * kPi / 2));
    });
    return ring.LitFrom(kUp, 0.5f).Gradient(Mix(color, kPine, 0.15f), Lighter(color, 0.15f));
}

Shape Mountain(float radius, float height, const Color& rock, int seed) {
    const Shape foot =
        Lathe({{1, 0}, {0.62f, 0.36f}, {0.3f, 0.75f}}, kMedium).Gradient(Mix(rock, kSky, 0.4f), rock);
    // The cap starts a little outside the rock, 0.41 against about 0.37 at that height, and hides
    // the open top of the foot.
    const Shape snow =
        Lathe({{0.41f, 0.66f}, {0.24f, 0.86f}, {0.12f, 0.97f}, {0, 1}}, 18).Warp([](const Vector3& p) {
            // Moves just the lowest edge, in six tongues of three corners each. Where it hangs
            // lower it also widens, to stay outside the widening rock.
            const float drip = p.y < 0.7f ? 0.05f * std::cos(6 * std::atan2(p.z, p.x)) : 0;
            return Vector3(p.x * (1 + 2 * drip), p.y - drip, p.z * (1 + 2 * drip));
        });
    // Lumps are added at unit size and then scaled, so they keep their proportions on a mountain
    // of any size.
    return (foot + snow.Paint(kSnow)).Lumpy(0.05f, 0.6f, seed).Scale(radius, height, radius);
}

Shape Trail(const Path& course, float width, const Color& color) {
    constexpr std::array kAcross{-1.0f, -0.8f, 0.0f, 0.8f, 1.0f};
    const std::array colors{Mix(color, kBiscuit, 0.55f), color, Lighter(color, 0.3f), color,
                            Mix(color, kBiscuit, 0.55f)};
    const int last = static_cast<int>(course.size()) - 1;
    MeshBuilder mesh;
    for (int i = 0; i <= last; ++i) {
        // The direction comes from the points on either side, which evens out bends; the first and
        // last point use their one neighbour.
        const Vector3 side =
            Normalized(glm::cross(kUp, course[std::min(i + 1, last)] - course[std::max(i - 1, 0)]));
        const float half = width / 2 * (1 + 0.12f * Noise(course[i] / width));
        for (const float across : kAcross) mesh.Vertex(course[i] + side * (across * half), kUp);
    }
    mesh.Grid(0, kAcross.size(), last + 1, false);
    MeshData trail = mesh.Finish().Data();
    // Rows hold five vertices in the order of kAcross, so the remainder picks the colour. Both
    // arrays must keep the same length, and the mesh its vertex order.
    for (std::size_t i = 0; i < trail.Colors.size(); ++i) trail.Colors[i] = colors[i % colors.size()];
    return Shape(std::move(trail));
}

Outline Puddle(float width, float depth, int seed, int points) {
    Outline shore = outline::Circle(1, points);
    // The noise is read at the point's own place on the circle, so the shore closes without a
    // jump. Where it is 0, a width of 4 gives a half width of 1.8.
    for (Vector2& point : shore)
        point *= Vector2(width, depth) / 2.0f * (0.9f + 0.16f * Noise({point * 1.1f, 0.5f}, seed));
    return shore;
}

Shape WaterSheet(const Outline& shore, const Color& color) {
    // The loft gets a height of 1 just so that the gradient has something to run along; flattening
    // must come after it.
    const auto band = [&](float outer, float inner, const Color& from, const Color& to) {
        return Loft(shore, {{outer, 0}, {inner, 1}}).Gradient(from, to).Scale(1, 0, 1).LitFrom(kUp);
    };
    const Color shallows = Mix(color, Lighter(kMint, 0.5f), 0.5f);
    // Neighbouring bands share the colour and the scale at which they meet, so foam, shallows and
    // depth blend without a seam.
    return (band(1, 0.92f, kSnow, shallows) + band(0.92f, 0.65f, shallows, color) +
            band(0.65f, 0, color, Mix(color, kCornflower, 0.6f)))
        .Up(kWaterLevel);
}

Shape Bank(const Outline& shore, float width, const Color& color) {
    // The gradient follows the turn, so that it runs up the bank as it lies on the ground.
    return Frame(outline::Inset(shore, width * 0.15f), width, width * 0.22f)
        .TurnX(90)
        .LitFrom(kUp, 0.55f)
        .Gradient(Mix(color, kBiscuit, 0.5f), color);
}

}  // namespace fw::kit
