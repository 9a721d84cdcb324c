#pragma once

#include <string>

#include "content/kit/Portraits.h"

namespace fw::kit {

/// Adds a sprite to the default atlas that is a portrait with a thin plum edge. `size` is in UI units.
/// Nothing is built or rendered until the sprite is first drawn.
void RegisterIcon(const std::string& sprite, const Vector2& size, SubjectRecipe build,
                  PortraitView view = {});

}  // namespace fw::kit
