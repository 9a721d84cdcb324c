#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"

/// The interface's lettering: the Latin font, and the Chinese one for what that lacks. Measures are in ems.
namespace fw::Font {

struct Shape {
    /// White with the letter in its alpha; empty for a blank.
    Image Pixels;
    /// From the pen.
    Rect Area;
};

float Advance(char32_t character);
/// `outline` grows the letter all round.
Shape Rasterise(char32_t character, float emPixels, float outline);

}  // namespace fw::Font
