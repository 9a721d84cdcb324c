#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// The colours that everything in the game is made of.
namespace fw::kit {

// The pastels, for large surfaces.
inline constexpr Color kCream = Color::Hex(0xFFF4DC);
inline constexpr Color kBlush = Color::Hex(0xFFC4D6);
inline constexpr Color kRose = Color::Hex(0xFF82B0);
inline constexpr Color kLilac = Color::Hex(0xC5A3F5);
inline constexpr Color kSky = Color::Hex(0x8FD3FF);
inline constexpr Color kMint = Color::Hex(0x96EBC8);
inline constexpr Color kButter = Color::Hex(0xFFE680);
inline constexpr Color kPeach = Color::Hex(0xFFB98F);

/// Outlines and text.
inline constexpr Color kPlum = Color::Hex(0x5B2D6E);
/// Rewards.
inline constexpr Color kGold = Color::Hex(0xFFC633);
/// What a shadow multiplies by.
inline constexpr Color kShade = Color::Hex(0x9A80CF);

// Their stronger sisters, for roofs, trim and whatever must stand out.
inline constexpr Color kSnow = Color::Hex(0xFFFDFA);
inline constexpr Color kBerry = Color::Hex(0xEE5090);
inline constexpr Color kCherry = Color::Hex(0xF8566A);
inline constexpr Color kViolet = Color::Hex(0x9A6FE6);
inline constexpr Color kCornflower = Color::Hex(0x619FF5);
inline constexpr Color kTeal = Color::Hex(0x45CBBA);
inline constexpr Color kTangerine = Color::Hex(0xFF9A4A);

// Nature and materials.
inline constexpr Color kGrass = Color::Hex(0x9CDE6E);
inline constexpr Color kLime = Color::Hex(0xC6EE7C);
inline constexpr Color kLeaf = Color::Hex(0x62C870);
inline constexpr Color kPine = Color::Hex(0x3DAE8A);
inline constexpr Color kWater = Color::Hex(0x62CDF2);
inline constexpr Color kSand = Color::Hex(0xFBE3AE);
inline constexpr Color kBiscuit = Color::Hex(0xEDBB7E);
inline constexpr Color kWood = Color::Hex(0xC98A5E);
inline constexpr Color kCocoa = Color::Hex(0x8F5A48);
inline constexpr Color kStone = Color::Hex(0xD8CDE8);

/// From the outside in.
inline constexpr std::array<Color, 6> kRainbow{
    Color::Hex(0xFF7C9C), Color::Hex(0xFFAE6B), kButter,
    Color::Hex(0x8CE59A), Color::Hex(0x79C6FF), Color::Hex(0xB791F2)};

constexpr Color Lighter(const Color& color, float amount = 0.35f) {
    return Mix(color, kWhite.WithAlpha(color.a), amount);
}

/// Towards the colour as it looks in lilac shadow, never towards grey.
constexpr Color Darker(const Color& color, float amount = 0.35f) {
    return Mix(color, color * kShade, amount);
}

}  // namespace fw::kit
