/*
 * Collects SVG markup in one string that Text wraps in the root element. Shapes appear in the
 * order in which they are added, so later ones cover earlier ones. Gradient also writes to the
 * body, and returns a paint text that refers to its entry by number; such a paint belongs to the
 * picture that made it.
 */
#include "content/kit/layout/Svg.h"

#include <fmt/format.h>

#include "engine/math/Math.h"

namespace fw::kit {
namespace {

std::string HexOf(const Color& color) {
    // Without the clamp a lightened channel of 1.2 would become 306, or 132 in hex, and break the
    // two-digit form. Alpha is left to the opacity attributes.
    const auto byte = [](float value) { return static_cast<int>(std::lround(Clamp01(value) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::string Svg::Fill(const Color& color) {
    // The leading space lets paints be joined and put straight after another attribute.
    return fmt::format(R"( fill="{}" fill-opacity="{:.3f}")", HexOf(color), color.a);
}

std::string Svg::Stroke(const Color& color, float width, float dash) {
    return fmt::format(R"( stroke="{}" stroke-opacity="{:.3f}" stroke-width="{:.2f}")", HexOf(color), color.a,
                       width) +
           R"( stroke-linecap="round" stroke-linejoin="round")" +
           (dash > 0 ? fmt::format(R"( stroke-dasharray="{0:.2f} {0:.2f}")", dash) : "");
}

std::string Svg::Gradient(const Color& top, const Color& bottom, float fromY, float toY) {
    const auto stop = [](int offset, const Color& color) {
        return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{:.3f}"/>)", offset,
                           HexOf(color), color.a);
    };
    // The heights are in picture units, not relative to a shape, so one gradient runs on across
    // several shapes.
    mBody += fmt::format(
        R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" y1="{:.2f}" x2="0" y2="{:.2f}">)",
        ++mGradients, fromY, toY);
    mBody += stop(0, top) + stop(1, bottom) + "</linearGradient>";
    // The longer raw string delimiter is needed because the text itself holds a bracket followed
    // by a quote.
    return fmt::format(R"svg( fill="url(#g{})")svg", mGradients);
}

void Svg::Box(const Vector2& min, const Vector2& max, float radius, const std::string& paint) {
    const Vector2 size = max - min;
    // A radius too large for the box ends up as half its shorter side, which gives a pill.
    mBody += fmt::format(R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{:.2f}"{}/>)",
                         min.x, min.y, size.x, size.y, std::min({radius, size.x / 2, size.y / 2}), paint);
}

void Svg::Circle(const Vector2& center, float radius, const std::string& paint) {
    mBody +=
        fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}"{}/>)", center.x, center.y, radius, paint);
}

void Svg::Path(const std::string& data, const std::string& paint) {
    mBody += fmt::format(R"(<path d="{}"{}/>)", data, paint);
}

std::string Svg::Text() const {
    return fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", mSize.x, mSize.y,
                       mBody);
}

}  // namespace fw::kit
