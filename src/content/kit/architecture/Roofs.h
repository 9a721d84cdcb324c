#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

/// Roofs rest on the origin. Sizes are those of what they cover; they overhang it by themselves.
namespace fw::kit {

/// Rows of round tiles over a sheet (see Surface) whose v runs from the eaves to the ridge; 4 triangles each.
Shape Tiles(int across, int rows, const Color& color, const std::function<Vector3(float u, float v)>& sheet);

/// Two swooping tiled slopes whose ridge runs along z, with the gable walls between them. `size` is
/// (width, height, depth). About 300 triangles.
Shape GableRoof(const Vector3& size, const Color& tiles, const Color& gable, const Color& trim = kSnow);
/// Four swooping slopes that meet in a ridge or a point; about 330.
Shape HipRoof(const Vector3& size, const Color& tiles, const Color& trim = kSnow);
/// A witch's hat with a gold knob: 80 triangles when smooth, and 40 more for each row of tiles.
Shape ConeRoof(float radius, float height, const Color& color, int tileRows = 0, int sides = 10);
/// A bulb with a tip, in wedges of two colours; 11 triangles a side.
Shape OnionRoof(float radius, float height, const Color& color, const Color& stripe, int sides = kMedium);
/// Striped canvas with a scalloped hem; 9 triangles a wedge.
Shape TentRoof(float radius, float height, const Color& color, const Color& stripe = kSnow, int wedges = 12);
/// A scalloped band that hangs from a circle at y = 0, its lobes in the colours by turns.
Shape Valance(float radius, float height, const std::vector<Color>& colors, int lobes = 12);
/// A striped shade that hangs from a wall at the origin and reaches to the front; 14 triangles a stripe.
Shape Awning(float width, float reach, const Color& color, const Color& stripe = kSnow, int stripes = 5);

/// A gold ball; 20 triangles.
Shape Knob(float radius, const Color& color = kGold);
/// Leans a little and widens to its cap; 50 triangles.
Shape Chimney(float width, float height, const Color& color = kPeach);

}  // namespace fw::kit
