#pragma once

#include "content/kit/Architecture.h"

/// Sweets, toys and trimmings that several designs share. They stand on the origin and face the front,
/// unless they are said to be centred.
namespace fw::content {

kit::Shape Lollipop(float height, float radius, const Color& color);
/// Its hook hangs towards +x.
kit::Shape CandyCane(float height, float radius, const Color& color = kit::kCherry);
kit::Shape Cherry(float radius);
/// A soft swirl of cream, in `turns` rolls.
kit::Shape Swirl(float radius, float height, const Color& color, int turns = 3, int sides = 10);
/// A cone with one scoop, standing on its tip.
kit::Shape IceCream(float height, const Color& scoop);
/// Centred.
kit::Shape Doughnut(float radius, const Color& icing);
/// Stands on its tip, one unit of root to `size`.
kit::Shape Carrot(float size);
/// Little dashes in rainbow colours on the upper half of an ellipsoid.
kit::Shape Sprinkles(const Vector3& radii, int count, float length);

/// Centred.
kit::Shape Bow(float width, const Color& color);
kit::Shape Present(float size, const Color& paper, const Color& ribbon);
/// Centred, its axle along z.
kit::Shape Wheel(float radius, const Color& rim, const Color& hub = kit::kGold);
kit::Shape Parasol(float height, float radius, const Color& color);
kit::Shape Bell(float radius);
kit::Shape Crown(float radius);
/// A six-sided shaft with a point.
kit::Shape Crystal(float radius, float height, const Color& color);
/// A flat star or heart to lay against z = 0, centred.
kit::Shape StarDecal(float radius, const Color& color = kit::kGold);
kit::Shape HeartDecal(float width, const Color& color = kit::kBerry);
/// Half a ring of rainbow bands with a flat face at each side, `depth` apart; 16 triangles a step.
kit::Shape RainbowArch(float radius, float width, float depth, int steps = 8);

}  // namespace fw::content
