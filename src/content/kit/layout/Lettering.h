#pragma once

#include "content/kit/Palette.h"
#include "engine/ui/Label.h"

/// Labels in the house style. A label shrinks to fit its box, and its pivot aligns it.
namespace fw::kit {

/// The one of the game's language.
std::string Words(std::string english, std::string chinese);

/// Bright letters with a plum outline and shadow, readable on anything: titles, numbers, buttons.
Label* AddLabel(SceneNode* parent, std::string name, std::string text, const Vector2& at, const Vector2& box,
                float fontSize = 40, const Color& color = kSnow, Side pivot = Side::Center);
/// Plum letters without an outline, for sentences on a card or in a bubble.
Label* AddText(SceneNode* parent, std::string name, std::string text, const Vector2& at, const Vector2& box,
               float fontSize = 34, Side pivot = Side::Center);

}  // namespace fw::kit
