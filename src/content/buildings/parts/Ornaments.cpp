/*
 * Makes sweets, toys, ribbons and other small decorations for the buildings. They are mostly
 * shaped at unit size and scaled at the end, so their inner numbers are proportions. Round things
 * are turned out around the y axis first, and those meant to face the viewer are then tipped by
 * TurnX(-90), which brings their upper side to the front. Paint colours all that has been joined
 * so far, so parts with a colour of their own are added after it.
 */
#include "content/buildings/parts/Ornaments.h"

namespace fw::content {

using namespace kit;

Shape Lollipop(float height, float radius, const Color& color) {
    // The light is set while the sweet still lies flat, so "up" here becomes the front after the
    // turn.
    const Shape sweet =
        Lathe({{0, -0.28f}, {1, 0}, {0, 0.28f}}, 10).Wedges({color, kSnow}, 10).LitFrom(kUp, 0.3f);
    return Rod(kZero, kUp * height, 0.012f + radius * 0.07f, 4).Paint(kSnow) +
           sweet.Scale(radius).TurnX(-90).Up(height);
}

Shape CandyCane(float height, float radius, const Color& color) {
    const float hook = height * 0.17f;
    Path line;
    // Stops at four fifths of the straight part. The arc's first point, at 180 degrees, is the top
    // of it, and a doubled point would leave a segment without length.
    for (int i = 0; i < 5; ++i) line.push_back(kUp * ((height - hook) * i / 5));
    for (const Vector3& point : path::Arc(hook, 180, -20, 5))
        line.push_back(point + Vector3(hook, height - hook, 0));
    return Tube(line, radius, kTiny, Ends::Flat).PaintFaces([&](const Vector3& p) {
        // Finds the stripe for a face: the distance to the middle of each segment is compared, and
        // the nearest segment's index decides between the two colours. The stripes therefore
        // follow the bend, and their number depends on the points in the line.
        const auto fromMiddle = [&](std::size_t i) {
            return glm::distance(p, Mix(line[i], line[i + 1], 0.5f));
        };
        std::size_t nearest = 0;
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            if (fromMiddle(i) < fromMiddle(nearest)) nearest = i;
        }
        return nearest % 2 ? kSnow : color;
    });
}

Shape Cherry(float radius) {
    // The stem starts at 1.7, inside the fruit, whose top is at 1.85.
    return (Sphere(1, kLow).Gradient(kCherry, Lighter(kCherry, 0.2f)).Up(0.85f) +
            Tube({{0, 1.7f, 0}, {0.15f, 2.4f, 0}, {0.6f, 2.9f, 0}}, 0.11f, 3, Ends::Open).Paint(kLeaf))
        .Scale(radius);
}

Shape Swirl(float radius, float height, const Color& color, int turns, int sides) {
    // The 0.4 makes room for the last roll, which is taller than the others. For a height of 0.3
    // and two turns, a roll is 0.3 / 2.4 = 0.125 and the tip ends at 0.125 + 0.1875, slightly
    // above 0.3.
    const float roll = height / (turns + 0.4f);
    return Many(turns, [&](int i) {
        const float size = radius * (1 - 0.85f * i / turns);
        // Only the last roll closes to a point. The others stay open at the top and rise to 1.12
        // of a roll, which tucks the next one in.
        const float top = i + 1 < turns ? size * 0.55f : 0;
        const Outline profile{{size * 0.8f, 0},
                              {size, roll * 0.33f},
                              {size * 0.92f, roll * 0.72f},
                              {top, roll * (top > 0 ? 1.12f : 1.5f)}};
        return Lathe(profile, sides).Gradient(color, Lighter(color, 0.4f)).Up(roll * i);
    });
}

Shape IceCream(float height, const Color& scoop) {
    const Shape cone = Lathe({{0, 0}, {0.2f, 0.62f}}, kLow).Wedges({kBiscuit, Lighter(kBiscuit, 0.2f)}, kLow);
    return (cone + Sphere(0.24f, kLow).Gradient(scoop, Lighter(scoop)).Up(0.72f) +
            Knob(0.065f, kCherry).Up(0.99f))
        .Scale(height);
}

Shape Doughnut(float radius, const Color& icing) {
    // The icing is chosen by height while the ring lies flat, so it must be painted before the
    // final turn.
    const Shape ring =
        Torus(0.66f, 0.34f, 10, 6).PaintFaces([&](const Vector3& p) { return p.y > 0 ? icing : kBiscuit; });
    const Shape dashes = Many(7, [](int i) {
        // The order matters: spin the dash in its own plane, lay it flat, move it out onto the
        // ring, then carry it around. The 50 degree steps keep neighbours from looking alike.
        return Flat(outline::Rectangle(0.2f, 0.07f))
            .TurnZ(50.0f * i)
            .TurnX(90)
            .Move(0.66f, 0.31f, 0)
            .TurnY(360.0f * i / 7)
            .Paint(i % 2 ? kSnow : kButter);
    });
    return (ring + dashes).TurnX(-90).Scale(radius);
}

Shape Carrot(float size) {
    const Shape leaf = Flat(outline::Leaf(0.26f, 0.55f, 4)).TwoSided().LitFrom(kUp, 0.6f).Paint(kLeaf);
    return (Lathe({{0, 0}, {0.2f, 0.85f}, {0, 1}}, kTiny).Paint(kTangerine) +
            (leaf + leaf.TurnZ(35).TurnY(30).MirrorX()).Up(0.95f))
        .Scale(size);
}

Shape Sprinkles(const Vector3& radii, int count, float length) {
    return Many(count, [&](int i) {
        // Steps of 137.5 degrees, the golden angle, spread the dashes without visible rows, while
        // the pitch climbs from 8 degrees towards 63.
        const Vector3 outwards = FromEuler(-8 - 55.0f * i / count, 137.5f * i, 0) * kForward;
        const Shape dash = Flat(outline::Rectangle(length, length * 0.36f))
                               .TurnZ(70.0f * i)
                               .Paint(kRainbow[i % kRainbow.size()]);
        // Dividing by the radii gives the direction square to an ellipsoid's surface, which
        // differs from the direction to the point unless all radii are equal. No radius may be 0.
        // The minus sign is there because a flat shape faces negative z.
        return dash.Turn(LookRotation(-outwards / radii)).Move(outwards * radii);
    });
}

Shape Bow(float width, const Color& color) {
    const Shape loop = Puffy(outline::Petal(0.46f, 0.52f, 8), 0.24f, 1).TurnZ(-75);
    const Shape tail = Flat({{0, 0}, {0.12f, -0.42f}, {0.19f, -0.3f}, {0.31f, -0.33f}}).TwoSided();
    return ((loop + tail).MirrorX().Paint(color) + Knob(0.12f, Lighter(color, 0.15f))).Scale(width);
}

Shape Present(float size, const Color& paper, const Color& ribbon) {
    // Slightly larger than the unit box in height and depth, so the ribbon lies outside the paper.
    // The copy turned by 90 degrees makes the cross.
    const Shape band = Box({0.22f, 1.02f, 1.04f}).Open().Paint(ribbon);
    const Shape loop = Puffy(outline::Petal(0.34f, 0.45f, 6), 0.2f, 1).TurnZ(55).Paint(ribbon);
    return (Box(kOne).Open().Paint(paper) + band + band.TurnY(90) + loop.MirrorX().Up(1)).Scale(size);
}

Shape Wheel(float radius, const Color& rim, const Color& hub) {
    // The profile runs from front to back, against the usual upward order, so InsideOut turns its
    // faces outwards again. The disc behind is flipped as well, to close the back.
    const Shape tyre = Lathe({{0.74f, 0.1f}, {0.95f, 0.13f}, {1, -0.1f}}, 10).InsideOut().Paint(rim);
    const Shape spokes = Disc(0.76f, 10).Wedges({kSnow, Lighter(rim, 0.45f)}, 10).Up(0.1f);
    return (tyre + spokes + Disc(1, 10).InsideOut().Paint(rim).Up(-0.1f) +
            Cone(0.24f, 0.16f, kTiny).Open().Paint(hub).Up(0.1f))
        .TurnX(-90)
        .Scale(radius);
}

Shape Parasol(float height, float radius, const Color& color) {
    // The canopy is only a shell; the flipped disc below closes it for a viewer who looks up from
    // the ground.
    const Shape canopy = Lathe({{radius, 0}, {radius * 0.62f, radius * 0.32f}, {0, radius * 0.48f}}, kLow)
                             .Wedges({color, kSnow}, kLow);
    return Rod(kZero, kUp * height, 0.028f, 4).Paint(kSnow) +
           (canopy + Valance(radius, 0.13f, {color, kSnow}, kLow) +
            Disc(radius, kLow).InsideOut().Paint(color) + Knob(0.05f).Up(radius * 0.5f))
               .Up(height);
}

Shape Bell(float radius) {
    // The mouth is at y = 0 and the top at 1.45 times the radius. The first point closes the mouth
    // slightly inside the rim.
    return Lathe({{0, 0.1f}, {1, 0}, {0.66f, 0.5f}, {0.52f, 1.15f}, {0, 1.45f}}, 7)
        .Scale(radius)
        .Gradient(kGold, kButter);
}

Shape Crown(float radius) {
    // Five panels at a distance of 0.82 form a pentagon with sides of about 1.19, which the base
    // of 1.2 just fills. The outward lean of 8 degrees needs the extra width further up.
    const Shape point = Flat({{-0.6f, 0}, {0.6f, 0}, {0.66f, 0.5f}, {0, 1.2f}, {-0.66f, 0.5f}})
                            .TwoSided()
                            .Gradient(kGold, kButter)
                            .LitFrom(kUp, 0.3f);
    return (point + HeartDecal(0.42f).Up(0.42f)).TurnX(-8).Ring(5, 0.82f).Scale(radius);
}

Shape Crystal(float radius, float height, const Color& color) {
    // The point takes up 1.9 times the radius, so the height must be greater than that or the
    // shoulder drops below the base.
    return Lathe({{radius * 0.8f, 0}, {radius, height - radius * 1.9f}, {0, height}}, 6)
        .Faceted()
        .Gradient(color.WithAlpha(0.8f), Lighter(color, 0.65f).WithAlpha(0.7f));
}

Shape StarDecal(float radius, const Color& color) {
    // Lifted off the wall by a hair, so callers can pass the wall's own z.
    return Flat(outline::Star(radius)).Paint(color).Move(0, 0, -0.016f);
}

Shape HeartDecal(float width, const Color& color) {
    return Flat(outline::Heart(width, 10)).Paint(color).Move(0, 0, -0.016f);
}

Shape RainbowArch(float radius, float width, float depth, int steps) {
    const std::array colors{kRainbow[0], kRainbow[2], kRainbow[4]};
    // Bends a straight strip into a half circle: u runs along the arch, and v goes from one pair
    // of radius and depth to the other. The order of the two pairs decides which way the strip
    // faces.
    const auto strip = [&](const Vector2& from, const Vector2& to, const Color& color) {
        return Surface(steps, 1,
                       [&](float u, float v) {
                           const Vector2 at = Mix(from, to, v);
                           return Vector3(-std::cos(u * kPi) * at.x, std::sin(u * kPi) * at.x, at.y);
                       })
            .Paint(color.WithAlpha(0.7f));
    };
    const float half = depth / 2;
    // Three bands from the outside in: with radius 1 and width 0.3 they cover 1 to 0.9, 0.9 to 0.8
    // and 0.8 to 0.7.
    const Shape face = Many(3, [&](int i) {
        return strip({radius - width * (i + 1) / 3, -half}, {radius - width * i / 3, -half}, colors[i]);
    });
    // The inner strip runs from back to front, opposite to the outer one, so that it faces the
    // opening. The width must stay below the radius.
    return face.MirrorZ() + strip({radius, -half}, {radius, half}, colors[0]) +
           strip({radius - width, half}, {radius - width, -half}, kRainbow[5]);
}

}  // namespace fw::content
