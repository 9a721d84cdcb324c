/*
 * Makes small furnishings by turning profiles, extruding outlines and joining the painted pieces.
 * Proportions mostly follow the size arguments, while thin parts such as strings and rails keep a
 * fixed thickness. Whatever moves in the wind gets its weights from Wind before it is joined to
 * parts that must keep still.
 */
#include "content/kit/architecture/Fittings.h"

#include "content/kit/Wind.h"
#include "content/kit/architecture/Roofs.h"
#include "content/kit/scenery/Trees.h"

namespace fw::kit {

Shape Flag(float height, const Color& color) {
    const float length = height * 0.85f;
    // At height 1 the cloth is 0.46 high at the pole and about 0.04 at the tip. Raised to 0.75,
    // its upper corner is at 0.98, just under the top of the pole.
    const Shape cloth = Surface(4, 1, [=](float u, float v) {
        return Vector3(u * length,
                       (v - 0.5f) * height * 0.46f * (1 - 0.92f * u) + std::sin(u * 6) * length * 0.05f, 0);
    });
    return Rod(kZero, kUp * height, 0.015f + height * 0.012f, 4).Paint(kGold) +
           Fluttering(cloth.TwoSided().LitFrom(kUp, 0.45f).Paint(color), length * 0.16f).Up(height * 0.75f);
}

Shape Banner(float width, float height, const Color& color) {
    const float half = width / 2;
    // The fourth number sets the notch: a banner 0.5 wide and 1.1 long has its tails at -1.1 and
    // the notch at -0.9.
    const Shape cloth =
        Flat({{-half, 0}, {-half, -height}, {0, half * 0.8f - height}, {half, -height}, {half, 0}})
            .Paint(color);
    const Shape heart =
        Flat(outline::Heart(width * 0.58f, 10)).Paint(kButter).Move(0, -height * 0.4f, -0.014f);
    // The shift equals the rod's radius, so the rod touches the wall at z = 0 instead of sinking
    // into it.
    return (cloth + heart + Rod(-kRight * (half + 0.05f), kRight * (half + 0.05f), 0.03f, 4).Paint(kGold))
        .Move(0, 0, -0.03f);
}

// The line needs one point more than there are flags, since flag i hangs between points i and i +
// 1. Pass at least 1.
Shape Bunting(const Vector3& from, const Vector3& to, int flags) {
    const Path line = path::Sag(from, to, glm::distance(from, to) * 0.12f, flags);
    return Tube(line, 0.012f, 3, Ends::Open).Paint(kSnow) + Many(flags, [&](int i) {
               const Vector3 tip =
                   Mix(line[i], line[i + 1], 0.5f) - kUp * (glm::distance(line[i], line[i + 1]) * 0.9f);
               const Shape flag(
                   {.Positions = {Mix(line[i], line[i + 1], 0.08f), Mix(line[i], line[i + 1], 0.92f), tip},
                    .Indices = {0, 1, 2}});
               // The axis points down, so the tip moves most and the edge on the line hardly at
               // all.
               return Fluttering(flag.TwoSided().LitFrom(kUp, 0.6f).Paint(kRainbow[i % kRainbow.size()]),
                                 0.04f, -kUp);
           });
}

Shape Balloon(const Vector3& at, float radius, const Color& color) {
    const Shape skin = Ellipsoid({radius * 0.8f, radius * 1.15f, radius * 0.8f}, kLow)
                           .Taper(1.45f)
                           .Gradient(color, Lighter(color, 0.35f));
    // String and skin sway as one shape. Weighted apart, each would start from 0 at its own lower
    // end and they would come loose from each other.
    return Swaying(Rod(kZero, at, 0.008f, 3).Paint(kSnow) + skin.Move(at), 0.06f);
}

Shape PicketFence(float length, const Color& color) {
    // Rounds to whole pickets and then spreads them over the length: 2.2 gives 7 pickets about
    // 0.31 apart. Very short fences still get one.
    const int count = std::max(static_cast<int>(std::lround(length * 3)), 1);
    const Shape picket = Extrude(outline::Arch(0.2f, 0.6f, 4), 0.06f).Open().Paint(color);
    const Shape rail = Box({length, 0.08f, 0.05f}).Paint(Darker(color, 0.15f));
    return picket.Row(count, kRight * (length / count)) + rail.At({{0, 0.13f, 0.045f}, {0, 0.35f, 0.045f}});
}

Shape RailFence(float length, const Color& color) {
    const int spans = std::max(static_cast<int>(std::lround(length / 1.2f)), 1);
    const Shape post = Lathe({{0.08f, 0}, {0.085f, 0.53f}, {0.06f, 0.6f}, {0, 0.62f}}, 6)
                           .Gradient(Darker(color, 0.25f), color);
    const Shape rail = Rod(-kRight * (length / 2), kRight * (length / 2), 0.05f).Paint(Lighter(color, 0.2f));
    // One post more than spans, so both ends have one: a length of 5 gives 4 spans of 1.25 and 5
    // posts.
    return post.Row(spans + 1, kRight * (length / spans)) + rail.At({{0, 0.2f, 0}, {0, 0.43f, 0}});
}

Shape Lantern(const Color& metal, const Color& light) {
    // The glass starts where the base ends and reaches 0.01 into the roof, so no gap shows.
    return Lathe({{0, -0.04f}, {0.12f, 0.03f}}, 6).Paint(metal) +
           Lathe({{0.1f, 0.03f}, {0.16f, 0.28f}}, 6)
               .Gradient(Lighter(light, 0.6f).WithAlpha(0), light.WithAlpha(0.2f)) +
           Lathe({{0, 0.27f}, {0.23f, 0.27f}, {0.08f, 0.37f}, {0, 0.46f}}, 6).Paint(metal) +
           Knob(0.04f).Up(0.46f);
}

// Only the last point follows the height, so it must be above 0.47 or the profile folds back on
// itself.
Shape LampPost(float height, const Color& color) {
    return Lathe({{0.2f, 0}, {0.18f, 0.1f}, {0.09f, 0.17f}, {0.085f, 0.4f}, {0.05f, 0.47f}, {0.04f, height}},
                 7)
        .Paint(color);
}

Shape Lamp(const Color& metal) {
    return LampPost(1.4f, metal) + Lantern(metal).Scale(1.15f).Up(1.4f);
}

// The earth has the same radius and the same 7 sides as the rim's inner edge, so that they meet
// without gaps; change them together.
Shape Pot(float radius, float height, const Color& color) {
    const float inner = radius * 0.85f;
    return Lathe({{radius * 0.65f, 0},
                  {inner, height * 0.72f},
                  {radius, height * 0.75f},
                  {radius, height},
                  {inner, height}},
                 7)
               .Gradient(color, Lighter(color, 0.25f)) +
           Disc(inner, 7).Paint(kCocoa).Up(height);
}

Shape Topiary(const Color& pot, const Color& leaves) {
    // The stem runs from 0.2, below the earth at 0.24, to 0.4, inside the ball that starts at
    // 0.33.
    return Pot(0.17f, 0.24f, pot) + Rod(kUp * 0.2f, kUp * 0.4f, 0.03f, 3).Paint(kWood) +
           Foliage({{kUp * 0.57f, 0.24f}}, leaves);
}

Shape PlumpStar(float radius, const Color& color) {
    return Puffy(outline::Star(radius, 5, 0.56f), radius * 0.7f).Gradient(color, Lighter(color, 0.35f));
}

Shape PlumpHeart(float width, const Color& color) {
    return Puffy(outline::Heart(width, 16), width * 0.42f).Gradient(color, Lighter(color, 0.3f));
}

Shape Jewel(float radius, const Color& color) {
    return Lathe({{0, -1}, {1, 0.2f}, {0.6f, 0.7f}, {0, 0.7f}}, 6)
        .Scale(radius)
        .Faceted()
        .Gradient(color.WithAlpha(0.7f), Lighter(color, 0.5f).WithAlpha(0.7f));
}

}  // namespace fw::kit
