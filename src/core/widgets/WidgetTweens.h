#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace fw {

class Sprite;
class UiElement;
class Widget;

/// Tweens whose target is a widget or a panel itself, not its node.
namespace Tweens {

Tween Fade(UiElement* element, float alpha, float seconds);
/// Alpha included.
Tween Tint(Widget* widget, const Color& color, float seconds);
Tween Width(Widget* widget, float width, float seconds);
Tween Fill(Sprite* sprite, float amount, float seconds);

}  // namespace Tweens
}  // namespace fw
