#pragma once

#include "content/kit/Shapes.h"

/// The inside of a round tower. The middle of its far wall stands on the origin, and the floor reaches from
/// there to the front.
namespace fw::content::castle {

using namespace kit;

/// Something that faces the front, moved `along` the wall to the right and turned with it.
Shape OnWall(const Shape& thing, float along, float height = 0);

/// Striped and sprinkled with stars, above carved panels.
Shape PaperedWall(const Color& paper, const Color& panels);
/// Rounded blocks in shades of one colour.
Shape StoneWall(const Color& stone);
Shape ChequeredFloor(const Color& light, const Color& dark);
Shape PlankFloor(const Color& wood);

/// A tall arch with hills and clouds behind it, standing on the origin.
Shape DayWindow(float width, float height);
/// Round, with the moon and stars behind it; centred.
Shape NightWindow(float radius);
/// Two tied-back curtains under a pelmet, for a window of that size.
Shape Drapes(float width, float height, const Color& cloth);
/// A pillar against the wall.
Shape Pilaster(float height, const Color& color);

}  // namespace fw::content::castle
