#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

/// What stands on and around buildings. Each stands on the origin unless it is said to be centred.
namespace fw::kit {

/// A pole with a pennant that flies towards +x and waves under kBreeze; 25 triangles.
Shape Flag(float height, const Color& color);
/// A swallow-tailed cloth with a gold heart that hangs from the origin against z = 0; 25 triangles.
Shape Banner(float width, float height, const Color& color);
/// A sagging line of little flags in rainbow colours; 8 triangles a flag.
Shape Bunting(const Vector3& from, const Vector3& to, int flags);
/// A balloon on a string that ends at the origin; 55 triangles.
Shape Balloon(const Vector3& at, float radius, const Color& color);

/// Along x, 0.6 tall; 70 triangles a unit.
Shape PicketFence(float length, const Color& color = kSnow);
/// Two rails between round posts along x, 0.6 tall; 45 triangles a unit.
Shape RailFence(float length, const Color& color = kBiscuit);
/// A glowing lantern with a little roof, 0.45 tall; 60 triangles.
Shape Lantern(const Color& metal, const Color& light = kButter);
/// The bare post of a lamp; 70 triangles.
Shape LampPost(float height, const Color& color);
/// A lantern on its post, 1.9 tall.
Shape Lamp(const Color& metal = kViolet);
/// Filled with earth up to its `height`; 55 triangles.
Shape Pot(float radius, float height, const Color& color = kPeach);
/// A clipped ball in a pot, 0.8 tall; 110 triangles.
Shape Topiary(const Color& pot = kPeach, const Color& leaves = kLeaf);

/// Centred cushions that face the front: a star of 60 triangles, and a heart of 90.
Shape PlumpStar(float radius, const Color& color = kGold);
Shape PlumpHeart(float width, const Color& color = kBerry);
/// A cut stone, centred and point down; 24 triangles.
Shape Jewel(float radius, const Color& color);

}  // namespace fw::kit
