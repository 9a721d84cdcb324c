#pragma once

#include "engine/math/Color.h"

namespace fw::ToolUtils {

/// The fully saturated, bright colour of a hue in degrees. A negative hue is mirrored, not wrapped.
Color Hue2RGB(int hue, float alpha);
/// Degrees in [0, 360); 0 for a grey.
float RGB2Hue(const Color& color);

}  // namespace fw::ToolUtils
