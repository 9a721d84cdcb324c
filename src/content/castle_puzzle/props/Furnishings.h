#pragma once

#include "content/kit/Shapes.h"

/// What the castle's rooms are furnished with. Each piece stands on the origin and faces the front.
namespace fw::content::castle {

using namespace kit;

/// Books side by side along x.
Shape BookRow(float width, int seed);
Shape BookPile(int count, int seed);
/// Its back lies at z = 0.
Shape Bookcase(float width, int shelves, const Color& wood, int seed);
/// A board on brackets against z = 0, its top at the origin.
Shape WallShelf(float width, const Color& wood);
/// The flame's middle is a little above `height`.
Shape Candle(float height, const Color& wax = kCream);
/// Three candles, whose flames are at about `height`.
Shape Candelabra(float height);
/// Flat rings of the colours, from a scalloped hem inwards.
Shape RoundRug(float radius, const std::vector<Color>& colors);
Shape PottedFern(const Color& pot);
/// Hangs from the origin.
Shape HerbBunch(const Color& flowers);
/// A string of stars that light themselves.
Shape StarGarland(const Vector3& from, const Vector3& to, int stars);
Shape Crystals(const Color& color, int seed);
/// Over a fire; the brew lies 0.78 up.
Shape Cauldron(const Color& brew);
Shape Broom();
Shape Owl();

}  // namespace fw::content::castle
