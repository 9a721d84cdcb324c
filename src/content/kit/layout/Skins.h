#pragma once

#include <string>

#include "content/kit/Palette.h"

/// Backgrounds drawn to measure, so that gloss, stitches and scallops never stretch. Each gives the name of
/// a sprite of that size in the default atlas.
namespace fw::kit {

/// A glossy sweet with a white rim: round when the size is square, else a pill.
std::string CandySkin(const Vector2& size, const Color& color);
/// The same with corners, for the cells of a list.
std::string TileSkin(const Vector2& size, const Color& color);
/// A stitched cream cushion in a scalloped border, which takes up 34 units on each side.
std::string CardSkin(const Vector2& size, const Color& color);
/// A plain stitched patch with an outline: trays, bubbles, rows.
std::string PatchSkin(const Vector2& size, const Color& color);
/// A hollow in a card, for a number or a picture to lie in.
std::string WellSkin(const Vector2& size, const Color& color);
/// A banner with swallow tails, each about as long as it is high.
std::string RibbonSkin(const Vector2& size, const Color& color);
/// A round badge with a scalloped edge.
std::string RosetteSkin(float diameter, const Color& color);
/// The groove of a bar, and the striped sweet that fills it.
std::string TrackSkin(const Vector2& size);
std::string FillSkin(const Vector2& size, const Color& color);

}  // namespace fw::kit
