#pragma once

#include "content/kit/Architecture.h"

/// The plot that a building stands on, and what grows there. Sizes are in cells.
namespace fw::content {

inline constexpr float kPlotHeight = 0.06f;

/// A low plate with round corners that fills a footprint, shaded where the building will stand.
kit::Shape Plot(float width, float depth, const Color& color);
kit::Shape Lawn(float width, float depth);
/// Round stones on a plot, from `from` (x, z) towards the front.
kit::Shape SteppingStones(const Vector2& from, int count);
/// A carpet or a path on a plot, centred on (0, z).
kit::Shape Runner(float width, float length, float z, const Color& color);

/// A small round bush; 35 triangles.
kit::Shape Shrub(float radius, const Color& leaves = kit::kLeaf);
/// The same with three flowers; 100.
kit::Shape FlowerShrub(float radius, const Color& flowers);
/// A lollipop of a tree; 60.
kit::Shape Sapling(float height, const Color& leaves = kit::kLeaf);
/// A plump leaf that stands on its stalk; 16.
kit::Shape Frond(float width, float length, const Color& color = kit::kLeaf);
/// A small cloud with its base at y = 0, about 2 `size` wide; 100.
kit::Shape Cloudlet(float size);

}  // namespace fw::content
