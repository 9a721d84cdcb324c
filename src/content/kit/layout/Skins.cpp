/*
 * Draws backgrounds as vector pictures and keeps them in the default atlas. Each public function
 * passes its kind, size and colour to Skin with a lambda that draws; Skin runs the lambda when the
 * atlas has no sprite of that name yet, and returns the name either way. The drawings are layered
 * back to front from a few shared pieces: Slab for nested rounded rectangles, Outlined for shadow
 * and edge, DrawSweet for gloss and DrawScallops for frilled borders. Sizes are in the units of
 * the finished sprite.
 */
#include "content/kit/layout/Skins.h"

#include <fmt/format.h>

#include "content/kit/layout/Svg.h"
#include "engine/ui/Atlas.h"

namespace fw::kit {
namespace {

constexpr float kLine = 3;
/// How far a skin's shadow shows below it.
constexpr float kDrop = 5;
constexpr Color kDropShadow = kPlum.WithAlpha(0.25f);

std::string Skin(std::string_view kind, const Vector2& size, const Color& color,
                 const std::function<void(Svg&)>& draw) {
    // The name is also the cache key, so a drawing may depend on nothing but its kind, size and
    // colour. Colours that agree to two decimals share whichever was drawn first.
    const std::string name = fmt::format("{} {}x{} {:.2f} {:.2f} {:.2f} {:.2f}", kind, size.x, size.y,
                                         color.r, color.g, color.b, color.a);
    if (!Atlas::Default()->Find(name)) {
        Svg svg(size);
        draw(svg);
        Atlas::Default()->AddSvg(name, svg.Text());
    }
    return name;
}

/// A rounded rectangle, from which smaller ones that run parallel to it are taken.
struct Slab {
    Vector2 Min;
    Vector2 Max;
    float Radius;

    // A negative amount grows the slab: by -3, a radius of 30 becomes 33. The radius never falls
    // below 2, so deep insets keep slightly soft corners.
    Slab Inset(float by) const { return {Min + by, Max - by, std::max(Radius - by, 2.0f)}; }
    Slab Lowered(float by) const { return {Min + Vector2(0, by), Max + Vector2(0, by), Radius}; }
    void Draw(Svg& svg, const std::string& paint) const { svg.Box(Min, Max, Radius, paint); }

    /// A stitch length that goes round a whole number of times.
    float Stitch(float about) const {
        // The length round the edge is that of the full rectangle, less what the corners cut off:
        // each swaps two radii for a quarter circle. A stitch and its gap make a pair, and the
        // pairs are rounded to a whole number, at least one. For 100 x 50 with radius 10 the way
        // round is about 282.8; asked for 10, that gives 14 pairs and stitches of 10.1.
        const Vector2 size = Max - Min;
        const float around = 2 * (size.x + size.y) - (8 - kTau) * std::min({Radius, size.x / 2, size.y / 2});
        return around / (2 * std::max(1.0f, std::round(around / about / 2)));
    }
};

/// Draws the shadow and the outline, and gives what lies within them.
Slab Outlined(Svg& svg, float radius) {
    // Low skins get a smaller shadow: 2 at a height of 28, and the full 5 from 70 upwards.
    const float drop = std::min(kDrop, svg.Size().y / 14);
    // The body leaves room below for the shadow, which is the same slab lowered by drop - 1 and so
    // ends half a unit above the lower edge of the picture.
    const Slab body{{drop / 2, 0.5f}, svg.Size() - Vector2(drop / 2, drop - 0.5f), radius};
    body.Lowered(drop - 1).Draw(svg, Svg::Fill(kDropShadow));
    body.Draw(svg, Svg::Fill(kPlum));
    return body.Inset(kLine);
}

void DrawSweet(Svg& svg, const Color& color, float radius) {
    // A hundredth of the shorter side, but no more than 1.3, so that rims and gloss stop growing
    // on large skins.
    const float unit = std::min({svg.Size().x, svg.Size().y, 130.0f}) / 100;
    const Slab rim = Outlined(svg, radius);
    rim.Draw(svg, svg.Gradient(kWhite, Lighter(color, 0.62f), rim.Min.y, rim.Max.y));
    const Slab side = rim.Inset(4.5f * unit);
    side.Draw(svg, Svg::Fill(Darker(color, 0.5f)));
    Slab face = side.Inset(1.2f * unit);
    // Raising the lower edge of the face bares more of the darker side beneath it, which gives the
    // sweet its thickness.
    face.Max.y -= 4.5f * unit;
    face.Draw(svg, svg.Gradient(Lighter(color, 0.3f), color, face.Min.y, Mix(face.Min.y, face.Max.y, 0.7f)));

    // The radius may be larger than the face has room for; the gloss needs the corner as it is
    // really drawn.
    const float corner = std::min(face.Radius, (face.Max.y - face.Min.y) / 2);
    const Vector2 margin(corner * 0.36f, 3 * unit);
    const Slab gloss{face.Min + margin, {face.Max.x - margin.x, face.Min.y + 40 * unit}, corner};
    const std::string sheen =
        svg.Gradient(kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0.04f), gloss.Min.y, gloss.Max.y);
    // A face hardly wider than its two corners gets an oval gloss. A 100 x 100 candy has a face
    // 77.6 wide and a corner of 36.55, and 77.6 is below 87.7; at 200 x 100 the face is 177.6 wide
    // and the gloss is a box.
    if (face.Max.x - face.Min.x < corner * 2.4f) {
        const Vector2 half = (gloss.Max - gloss.Min) / 2.0f;
        svg.Add(fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}"{}/>)", gloss.Min.x + half.x,
                            gloss.Min.y + half.y, half.x, half.y, sheen));
    } else {
        gloss.Draw(svg, sheen);
    }
    // A glint that follows the upper left corner, 6 units inside its edge. The factor pairs 0.92,
    // 0.39 and 0.57, 0.82 are cosines and sines, so both ends lie on the circle round the hub.
    const Vector2 hub = face.Min + corner;
    const float reach = corner - 6 * unit;
    svg.Path(fmt::format("M{} {}A{} {} 0 0 1 {} {}", hub.x - reach * 0.92f, hub.y - reach * 0.39f, reach,
                         reach, hub.x - reach * 0.57f, hub.y - reach * 0.82f),
             Svg::NoFill() + Svg::Stroke(kWhite.WithAlpha(0.9f), 4.5f * unit));
}

/// Evenly spaced places round a rectangle, with one on each corner, drawn in a little.
std::vector<Vector2> ScallopCenters(const Vector2& min, const Vector2& max, float spacing) {
    // The spacing is adjusted to fit whole steps, at least one a side: 300 x 150 at 36.75 gives 8
    // by 4 steps and 24 places.
    const Vector2 counts = glm::max(glm::round((max - min) / spacing), Vector2(1));
    std::vector<Vector2> centers;
    for (float x = 0; x <= counts.x; ++x) {
        for (float y = 0; y <= counts.y; ++y) {
            const bool onSide = x == 0 || x == counts.x;
            const bool onEnd = y == 0 || y == counts.y;
            Vector2 center = min + (max - min) * Vector2(x, y) / counts;
            // The sign points from the corner to the middle, so the corner moves inwards along
            // both axes.
            if (onSide && onEnd) center += glm::sign(min + max - 2.0f * center) * spacing * 0.17f;
            if (onSide || onEnd) centers.push_back(center);
        }
    }
    return centers;
}

/// A shadow, an outline and the scallops themselves.
void DrawScallops(Svg& svg, const std::vector<Vector2>& centers, float radius, float drop,
                  const std::string& paint) {
    // One path, so that the shadow is no darker where scallops overlap.
    const auto discs = [&](float size, float lowered) {
        std::string path;
        for (const Vector2& center : centers) {
            // Two half circles, because an arc that ends where it starts draws nothing. They all
            // turn the same way, so overlapping discs stay filled.
            path += fmt::format("M{0:.1f} {1:.1f}a{2} {2} 0 0 0 {3} 0a{2} {2} 0 0 0 -{3} 0z", center.x - size,
                                center.y + lowered, size, 2 * size);
        }
        return path;
    };
    svg.Path(discs(radius + kLine, drop), Svg::Fill(kDropShadow));
    svg.Path(discs(radius + kLine, 0), Svg::Fill(kPlum));
    svg.Path(discs(radius, 0), paint);
}

}  // namespace

std::string CandySkin(const Vector2& size, const Color& color) {
    return Skin("Candy", size, color, [&](Svg& svg) { DrawSweet(svg, color, std::min(size.x, size.y) / 2); });
}

std::string TileSkin(const Vector2& size, const Color& color) {
    return Skin("Tile", size, color, [&](Svg& svg) {
        // The corner stops growing at 130 x 0.27, about 35, so large tiles do not turn into pills.
        DrawSweet(svg, color, std::min({size.x, size.y, 130.0f}) * 0.27f);
    });
}

std::string CardSkin(const Vector2& size, const Color& color) {
    return Skin("Card", size, color, [&](Svg& svg) {
        constexpr float kScallop = 21;
        // The margin holds a scallop, its outline and one spare unit, 25 in all, with 5 more at
        // the bottom for the shadow.
        const Slab border{Vector2(kScallop + kLine + 1), size - (kScallop + kLine + 1) - Vector2(0, kDrop),
                          16};
        // Places about 36.75 apart are closer than a scallop's width of 42, so neighbours overlap
        // without gaps.
        const std::vector<Vector2> centers = ScallopCenters(border.Min, border.Max, kScallop * 1.75f);
        // The gradient spans the picture's height, so scallops and border can share it without a
        // visible joint.
        const std::string icing = svg.Gradient(Lighter(color, 0.3f), color, 0, size.y);
        DrawScallops(svg, centers, kScallop, kDrop, icing);
        border.Draw(svg, icing);
        const Vector2 middle = (border.Min + border.Max) / 2.0f;
        for (const Vector2& center : centers) {
            // Gives 1 on an axis where the centre lies on that side, which sends the dot straight
            // outwards, or diagonally at a corner. The tolerance of 8 has to stay above the 6.25
            // or so by which ScallopCenters draws corners in; otherwise a corner would give a zero
            // vector, which cannot be normalized.
            const Vector2 edge = glm::step((border.Max - middle) - 8.0f, glm::abs(center - middle));
            svg.Circle(center + glm::normalize(edge * glm::sign(center - middle)) * 7.0f, 3.6f,
                       Svg::Fill(kWhite.WithAlpha(0.85f)));
        }

        const Slab cushion{border.Min + 7.0f, border.Max - 7.0f, 30};
        cushion.Inset(-3).Draw(svg, Svg::Fill(Darker(color, 0.45f)));
        cushion.Draw(svg, svg.Gradient(kSnow, Mix(kCream, color, 0.1f), 0, size.y));
        const Slab seam = cushion.Inset(11);
        seam.Draw(svg, Svg::NoFill() + Svg::Stroke(color.WithAlpha(0.7f), 3, seam.Stitch(10)));
    });
}

std::string PatchSkin(const Vector2& size, const Color& color) {
    return Skin("Patch", size, color, [&](Svg& svg) {
        const Slab cloth = Outlined(svg, std::min(34.0f, size.y / 2));
        cloth.Draw(svg, svg.Gradient(Lighter(color, 0.45f), color, 0, size.y));
        const Slab seam = cloth.Inset(std::min(8.0f, size.y / 12));
        // White thread would not show on a very pale cloth: 1, 0.95, 0.9 adds up to 2.85 and gets
        // rose.
        const Color thread = color.r + color.g + color.b > 2.75f ? kRose.WithAlpha(0.6f) : kWhite;
        seam.Draw(svg, Svg::NoFill() + Svg::Stroke(thread, 2.5f, seam.Stitch(8)));
    });
}

std::string WellSkin(const Vector2& size, const Color& color) {
    return Skin("Well", size, color, [&](Svg& svg) {
        Slab hollow{Vector2(1), size - 1.0f, std::min(30.0f, size.y / 2)};
        hollow.Draw(svg, Svg::Fill(Darker(color, 0.3f)));
        hollow = hollow.Inset(2);
        // With the inset of 2 this leaves a darker edge of 5 at the top and 2 elsewhere, like the
        // shade inside a hollow.
        hollow.Min.y += 3;
        hollow.Draw(svg, svg.Gradient(color, Lighter(color, 0.4f), 0, size.y));
    });
}

std::string RibbonSkin(const Vector2& size, const Color& color) {
    return Skin("Ribbon", size, color, [&](Svg& svg) {
        const float h = size.y;
        const std::string outline = Svg::Stroke(kPlum, kLine);
        for (const float side : {0.0f, 1.0f}) {
            // Takes a distance from the end in heights, and mirrors it for the second side. On a
            // 400 x 100 ribbon, x(0.24f) is 26 on the left and 374 on the right.
            const auto x = [&](float heights) {
                return Mix(heights * h + 2, size.x - heights * h - 2, side);
            };
            svg.Path(fmt::format("M{} {}L{} {}L{} {}L{} {}L{} {}z", x(1), h * 0.24f, x(0), h * 0.34f,
                                 x(0.24f), h * 0.62f, x(0.06f), h * 0.97f, x(1), h * 0.9f),
                     Svg::Fill(Darker(color, 0.25f)) + outline);
            // The fold joins the tail to the band, and is drawn between them so that the band
            // covers its upper part.
            svg.Path(fmt::format("M{} {}L{} {}V{}z", x(0.62f), h * 0.78f, x(1), h * 0.9f, h * 0.6f),
                     Svg::Fill(Darker(color, 0.85f)) + outline);
        }
        const float left = h * 0.62f;
        const float right = size.x - left;
        // The curve rises by half of what its control point does. At a height of 100 the band's
        // top edge starts at 10, its control point lies at -4, and the curve peaks at 3, still
        // inside the picture.
        const float arch = h * 0.14f;
        svg.Path(fmt::format("M{0} {3}Q{1} {4} {2} {3}V{5}Q{1} {6} {0} {5}z", left, size.x / 2, right,
                             h * 0.1f, h * 0.1f - arch, h * 0.8f, h * 0.8f - arch),
                 svg.Gradient(Lighter(color, 0.3f), color, 0, h * 0.6f) + outline);
        for (const float y : {h * 0.18f, h * 0.72f}) {
            svg.Path(fmt::format("M{} {}Q{} {} {} {}", left + 10, y, size.x / 2, y - arch, right - 10, y),
                     Svg::NoFill() + Svg::Stroke(kWhite.WithAlpha(0.65f), 2, 7));
        }
    });
}

std::string RosetteSkin(float diameter, const Color& color) {
    return Skin("Rosette", Vector2(diameter), color, [&](Svg& svg) {
        constexpr int kPetals = 12;
        const float drop = std::min(kDrop, diameter / 28);
        const Vector2 middle(diameter / 2, (diameter - drop) / 2);
        const float petal = diameter * 0.105f;
        // Leaves half a unit between the picture's edge and the outline of the topmost petal; the
        // shadow of the lowest one ends as far from the bottom.
        const float ring = middle.y - petal - kLine - 0.5f;
        std::vector<Vector2> centers;
        for (int i = 0; i < kPetals; ++i) {
            const float angle = kTau * static_cast<float>(i) / kPetals;
            centers.push_back(middle + ring * Vector2(std::cos(angle), std::sin(angle)));
        }
        const std::string icing = svg.Gradient(Lighter(color, 0.4f), color, 0, diameter * 0.8f);
        DrawScallops(svg, centers, petal, drop, icing);
        // The petals lie on a ring and leave the middle open, so a disc with the same icing closes
        // it.
        svg.Circle(middle, ring, icing);
        svg.Circle(middle, ring * 0.94f, Svg::NoFill() + Svg::Stroke(kWhite.WithAlpha(0.8f), diameter / 40));
    });
}

std::string TrackSkin(const Vector2& size) {
    // The groove's colours are fixed; plum is passed merely to complete the name.
    return Skin("Track", size, kPlum, [&](Svg& svg) {
        const Slab rim = Outlined(svg, size.y / 2);
        rim.Draw(svg, Svg::Fill(kSnow));
        rim.Inset(2.5f).Draw(svg,
                             svg.Gradient(Mix(kPlum, kViolet, 0.45f), Mix(kPlum, kLilac, 0.7f), 0, size.y));
    });
}

std::string FillSkin(const Vector2& size, const Color& color) {
    return Skin("Fill", size, color, [&](Svg& svg) {
        const float h = size.y;
        svg.Box({}, size, h / 2, svg.Gradient(Lighter(color, 0.35f), Darker(color, 0.1f), 0, h));
        // Slanted stripes, half a height wide and 1.1 heights apart, which stop before they reach
        // the rounded end. A 200 x 20 fill gets 8, the last starting at 174 - 10.
        for (float x = h * 0.5f; x + h * 1.4f < size.x; x += h * 1.1f) {
            svg.Path(fmt::format("M{} {}l{} {}h{}l{} {}z", x, h, h * 0.5f, -h, h * 0.5f, -h * 0.5f, h),
                     Svg::Fill(kWhite.WithAlpha(0.25f)));
        }
        // The radius is more than the strip has room for, and Box cuts it down to round ends.
        svg.Box({h * 0.35f, h * 0.14f}, {size.x - h * 0.35f, h * 0.36f}, h,
                Svg::Fill(kWhite.WithAlpha(0.55f)));
    });
}

}  // namespace fw::kit
