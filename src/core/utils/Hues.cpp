/*
 * Converts between a hue angle and a colour by splitting the colour circle into six sectors of 60
 * degrees.
 */
#include "core/utils/Hues.h"

#include <algorithm>
#include <cstdlib>

namespace fw::ToolUtils {

Color Hue2RGB(int hue, float alpha) {
    const int degrees = std::abs(hue % 360);
    const float rise = static_cast<float>(degrees % 60) / 60;
    // In each sector one channel is 1, one is 0 and the third ramps: 90 is halfway through sector
    // 1 and gives (0.5, 1, 0).
    switch (degrees / 60) {
        case 0: return {1, rise, 0, alpha};
        case 1: return {1 - rise, 1, 0, alpha};
        case 2: return {0, 1, rise, alpha};
        case 3: return {0, 1 - rise, 1, alpha};
        case 4: return {rise, 0, 1, alpha};
        default: return {1, 0, 1 - rise, alpha};
    }
}

float RGB2Hue(const Color& color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float spread = high - low;
    if (spread == 0) return 0;
    // Hues just below red come out negative and are wrapped: (1, 0, 0.5) gives -30, so 330.
    if (color.r == high) return 60 * (color.g - color.b) / spread + (color.g < color.b ? 360.0f : 0.0f);
    if (color.g == high) return 60 * (color.b - color.r) / spread + 120;
    return 60 * (color.r - color.g) / spread + 240;
}

}  // namespace fw::ToolUtils
