/*
 * Sets vertex colours on a copy of the shape. Gradient and Stripes use Span to find a point's
 * share of the way along an axis; Stripes and Wedges choose whole colours by that share or by
 * angle and leave the painting to PaintFaces.
 */
#include "content/kit/shape/Shape.h"

namespace fw::kit {
namespace {

/// How far a shape reaches along a direction.
struct Span {
    Span(const MeshData& data, const Vector3& direction) : Axis(Normalized(direction)) {
        for (const Vector3& position : data.Positions) {
            From = std::min(From, glm::dot(position, Axis));
            To = std::max(To, glm::dot(position, Axis));
        }
    }

    float ShareOf(const Vector3& position) const { return InverseLerp(From, To, glm::dot(position, Axis)); }

    Vector3 Axis;
    float From = kInfinity;
    float To = -kInfinity;
};

const Color& BandColor(const std::vector<Color>& colors, int count, float share) {
    // A share of 1 would give band `count`, so it is held to the last. `colors` must not be empty.
    return colors[std::min(static_cast<int>(share * count), count - 1) % colors.size()];
}

}  // namespace

Shape Shape::Paint(const Color& color) const {
    Shape painted = *this;
    std::ranges::fill(painted.mData.Colors, color);
    return painted;
}

Shape Shape::Paint(const Painter& painter) const {
    Shape painted = *this;
    std::ranges::transform(mData.Positions, painted.mData.Colors.begin(), painter);
    return painted;
}

Shape Shape::Gradient(const Color& from, const Color& to, const Vector3& axis) const {
    const Span span(mData, axis);
    return Paint([&](const Vector3& p) { return Mix(from, to, span.ShareOf(p)); });
}

Shape Shape::Stripes(const std::vector<Color>& colors, int count, const Vector3& axis) const {
    const Span span(mData, axis);
    Shape cut = *this;
    for (int i = 1; i < count; ++i) {
        // Cutting at the borders first leaves no triangle across two bands: four bands are cut at
        // 1/4, 1/2 and 3/4.
        cut = cut.Slice({span.Axis, -Mix(span.From, span.To, static_cast<float>(i) / count)});
    }
    return cut.PaintFaces([&](const Vector3& p) { return BandColor(colors, count, span.ShareOf(p)); });
}

Shape Shape::Wedges(const std::vector<Color>& colors, int count) const {
    // The angle as a share of a turn runs from -0.5 to 0.5 and is wrapped to 0 to 1; the front
    // (-z) goes from -0.25 to 0.75.
    return PaintFaces(
        [&](const Vector3& p) { return BandColor(colors, count, Repeat(std::atan2(p.z, p.x) / kTau, 1)); });
}

Shape Shape::Tint(const Color& color) const {
    Shape tinted = *this;
    for (Color& own : tinted.mData.Colors) own = own * color;
    return tinted;
}

}  // namespace fw::kit
