#pragma once

#include "content/kit/Shapes.h"

/// Each piece stands on the origin and faces the front.
namespace fw::content::boutique {

/// Round, with lights along its rim.
kit::Shape Stage(float radius, float height);
kit::Shape Mirror(float width, float height);
/// Hangs to the right of x = 0 and is tied back to the right.
kit::Shape Curtain(float width, float height, const Color& color);
/// A rail of little dresses.
kit::Shape ClothesRail(float width, float height);
kit::Shape HatBoxes();
/// With hats and bottles; it hangs on a wall at z = 0.
kit::Shape Shelf(float width);
kit::Shape Pouffe(const Color& color);
kit::Shape Bouquet();
kit::Shape Bow(float width, const Color& color);

}  // namespace fw::content::boutique
