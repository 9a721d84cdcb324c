#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace fw::kit {

/// Writes a vector picture, back to front. The origin is top left and y runs down. Paint arguments are
/// attribute texts, as Fill, Stroke and Gradient give them, and may be joined with +.
class Svg {
public:
    explicit Svg(const Vector2& size) : mSize(size) {}

    static std::string Fill(const Color& color);
    /// With round ends and joins; in stitches of that length when `dash` is given.
    static std::string Stroke(const Color& color, float width, float dash = 0);
    static std::string NoFill() { return R"( fill="none")"; }
    /// A fill that runs from one height to another.
    std::string Gradient(const Color& top, const Color& bottom, float fromY, float toY);

    void Box(const Vector2& min, const Vector2& max, float radius, const std::string& paint);
    void Circle(const Vector2& center, float radius, const std::string& paint);
    void Path(const std::string& data, const std::string& paint);
    /// Any markup.
    void Add(const std::string& markup) { mBody += markup; }

    const Vector2& Size() const { return mSize; }
    std::string Text() const;

private:
    Vector2 mSize;
    std::string mBody;
    int mGradients = 0;
};

}  // namespace fw::kit
