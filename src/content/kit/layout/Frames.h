#pragma once

#include "content/kit/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

/// Cards, ribbons, bars, badges and the frame of a popup.
namespace fw::kit {

/// Panel depths. A scene's own layers stay below kMenuDepth, unless they are to cover the game menu.
inline constexpr int kMenuDepth = 20;
inline constexpr int kPopupDepth = 100;
inline constexpr int kRewardDepth = 200;
inline constexpr int kDialogDepth = 300;
inline constexpr int kSnapshotDepth = 400;

/// See CardSkin. Keep what it shows 56 units from its edges.
Sprite* AddCard(SceneNode* parent, std::string name, const Vector2& at, const Vector2& size,
                const Color& color = kRose);
/// A banner whose child "Label" shows the text.
Label* AddRibbon(SceneNode* parent, std::string name, std::string text, const Vector2& at, float width = 460,
                 const Color& color = kViolet);
/// A bar, empty at first, with the children "Track" and "Foreground".
Slider* AddBar(SceneNode* parent, std::string name, const Vector2& at, const Vector2& size,
               const Color& color = kGold);
/// A rosette whose child "Label" shows a number or a word.
Label* AddBadge(SceneNode* parent, std::string name, std::string text, const Vector2& at, float diameter = 64,
                const Color& color = kCherry);
/// The throbbing mark of something not yet seen.
SceneNode* AddNewBadge(SceneNode* parent, std::string name, const Vector2& at, float diameter = 64);
/// A capsule with a pictogram on its left end; gives its child "Label".
Label* AddCounter(SceneNode* parent, std::string name, const std::string& pictogram, const Vector2& at,
                  const Vector2& size = {190, 60});
/// A wheel of light that turns behind a reward.
Sprite* AddRays(SceneNode* parent, const Vector2& at, float diameter, const Color& color = kButter);

/// Gives a popup's root a panel, the "mask" that dims the scene and swallows its touches, and an empty
/// "content", which it hands back.
SceneNode* AddPopupLayers(SceneNode& root, int depth = kPopupDepth);
/// The same with a card in the content, under a ribbon unless the title is empty.
SceneNode* AddPopupFrame(SceneNode& root, const Vector2& size, std::string title, const Color& color = kRose,
                         int depth = kPopupDepth);
/// The cross on the top right corner of a card of that size.
Button* AddCloseButton(SceneNode* content, std::string name, const Vector2& cardSize);

}  // namespace fw::kit
