#pragma once

#include "content/kit/Layout.h"
#include "engine/scene/Resources.h"

namespace fw {
class DragObject;
}

/// What the shared screens have in common.
namespace fw::content {

/// The sprite of the logo in the game's language.
std::string LogoSprite();
/// A text of the string table.
std::string TableText(int id);

/// A morning sky that fills the screen.
Sprite* AddSkyBackdrop(SceneNode* parent, std::string name);
/// Small clouds that drift across the upper half of the screen.
void AddDriftingClouds(SceneNode* parent);
/// Stars that twinkle here and there in a rectangle.
void AddTwinkles(SceneNode* parent, const Vector2& at, const Vector2& area, int count, const Color& color);
/// Whose face a medal shows.
enum class MedalFace { Emblem, SelectedPony };
/// A face in a round frame, and over it a Sprite `iconName` for the icon of the pony table.
Sprite* AddPonyMedal(SceneNode* parent, std::string iconName, const Vector2& at, float diameter,
                     MedalFace face = MedalFace::SelectedPony);

/// Makes the node report touches, without being lifted or moved by them.
DragObject* MakeTouchable(SceneNode* node);
/// Such a node over the whole screen.
DragObject* AddTouchBoard(SceneNode* parent, std::string name = "TouchBoard");

}  // namespace fw::content
