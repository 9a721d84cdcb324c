#pragma once

#include "content/kit/Shapes.h"

/// Each stands on the origin; numbers count from 1.
namespace fw::content::castle {

inline constexpr float kPotionHeight = 0.42f;
inline constexpr float kBottleHeight = 0.95f;

/// The eight potions differ in shape as well as in colour.
kit::Shape Potion(int number);
Color PotionColor(int number);
/// The seven bottles that the potions are poured into.
kit::Shape Bottle(int number);

}  // namespace fw::content::castle
