#pragma once

#include <string_view>

#include "content/kit/shape/Shape.h"

namespace fw::kit {

/// The shader under which shapes move in the wind. Under any other they keep still.
inline constexpr std::string_view kBreeze = "Lit/Breeze";

/// Ripples like cloth, by nothing at one end of `axis` and by `reach` world units at the other.
Shape Fluttering(const Shape& shape, float reach, const Vector3& axis = kRight);
/// Rocks slowly like a plant, by `reach` world units at the top.
Shape Swaying(const Shape& shape, float reach);

}  // namespace fw::kit
