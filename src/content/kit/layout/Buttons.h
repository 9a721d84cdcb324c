#pragma once

#include "content/kit/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

/// Candy buttons. The named node has the Button, a collider and the skin's Sprite; its children are "Icon"
/// and, on a pill with a text, "Label". All dip when pressed, and click unless their handler does.
///
/// Colours keep their meaning: kLeaf goes on or agrees, kCherry closes or removes, kTangerine goes back or
/// home, kCornflower is a tool, kGold pays, kRose and kViolet are for all else.
namespace fw::kit {

/// No collider is smaller than this, however small its picture.
inline constexpr float kLeastTouchSize = 88;
inline constexpr float kButtonSize = 104;

Button* AddRoundButton(SceneNode* parent, std::string name, const std::string& pictogram, const Color& color,
                       const Vector2& at = {}, float diameter = kButtonSize);
/// The pictogram or the text may be empty.
Button* AddPillButton(SceneNode* parent, std::string name, const std::string& pictogram, std::string text,
                      const Color& color, const Vector2& at = {}, const Vector2& size = {260, kButtonSize});
/// With corners: a cell of a list or a keypad.
Button* AddTileButton(SceneNode* parent, std::string name, const std::string& pictogram, const Color& color,
                      const Vector2& at = {}, const Vector2& size = Vector2(kButtonSize));
/// Adds a sprite that is a round button and its pictogram in one, for buttons whose picture the rules swap.
void RegisterCandy(const std::string& sprite, const std::string& pictogram, const Color& color,
                   float diameter = kButtonSize);
/// Makes a button of any widget.
Button* MakeButton(Widget* face);

}  // namespace fw::kit
