/*
 * Turns getter and setter pairs of elements, widgets and sprites into tweens. The public functions
 * pick a pair and pass target, goal and seconds on to PropertyTween, which hands them to To.
 */
#include "core/widgets/WidgetTweens.h"

#include "engine/ui/Sprite.h"

namespace fw::Tweens {
namespace {

// Get and Set are fixed at compile time, so the two lambdas capture nothing but the target
// pointer.
template <auto Get, auto Set, class Target, class Value>
Tween PropertyTween(Target* target, const Value& goal, float seconds) {
    return To(
        target, [target] { return (target->*Get)(); },
        [target](const Value& value) { (target->*Set)(value); }, goal, seconds);
}

}  // namespace

Tween Fade(UiElement* element, float alpha, float seconds) {
    return PropertyTween<&UiElement::Alpha, &UiElement::SetAlpha>(element, alpha, seconds);
}

Tween Tint(Widget* widget, const Color& color, float seconds) {
    return PropertyTween<&Widget::Tint, &Widget::SetTint>(widget, color, seconds);
}

Tween Width(Widget* widget, float width, float seconds) {
    return PropertyTween<&Widget::Width, &Widget::SetWidth>(widget, width, seconds);
}

Tween Fill(Sprite* sprite, float amount, float seconds) {
    return PropertyTween<&Sprite::FillAmount, &Sprite::SetFillAmount>(sprite, amount, seconds);
}

}  // namespace fw::Tweens
