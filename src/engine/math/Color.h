/*
 * Arithmetic on four-channel colours, usable in constant expressions. The operators treat alpha
 * like any other channel and clamp nothing, so sums and differences can leave [0, 1].
 */
#pragma once

#include <cstdint>

namespace fw {

/// Display (sRGB) values in [0, 1] with straight alpha. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than the mask, so bits above the lowest 24 are dropped. 0xFF8000
        // gives r = 1, g = 128 / 255 (about 0.502) and b = 0.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: half of opaque white is half transparent. Chain WithAlpha to keep the
    // opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace fw
