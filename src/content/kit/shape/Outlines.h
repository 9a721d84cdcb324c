#pragma once

#include <vector>

#include "engine/math/Vectors.h"

namespace fw::kit {

/// A closed figure, running either way round, or the open profile of a lathe. Where it turns by more than
/// 50 degrees, a solid made from it gets a sharp edge.
using Outline = std::vector<Vector2>;
using Path = std::vector<Vector3>;

/// Figures are centred on the origin unless they are said to stand on it.
namespace outline {

Outline Circle(float radius, int points = 16);
Outline Oval(float width, float height, int points = 16);
Outline Rectangle(float width, float height, float cornerRadius = 0, int cornerSteps = 2);
/// One tip points up. `plumpness` is the inner radius as a share of the outer.
Outline Star(float radius, int tips = 5, float plumpness = 0.52f);
Outline Heart(float width, int points = 20);
/// Stands on its narrow end; broad and round at the top.
Outline Petal(float width, float length, int points = 10);
/// Stands on one of its two pointed ends.
Outline Leaf(float width, float length, int points = 8);
/// A doorway with a round top, standing on the origin.
Outline Arch(float width, float height, int steps = 6);
/// A disc with round lobes `depth` deep: a flower, a doily, a biscuit.
Outline Scallop(float radius, int lobes, float depth, int pointsPerLobe = 4);
/// A strip that hangs from the origin and ends in round lobes: a valance, icing, a row of tiles.
Outline Frill(float width, float height, int lobes, int pointsPerLobe = 3);
/// A moon whose horns point to +x.
Outline Crescent(float radius, int points = 16);

/// Cuts each corner into a curve that starts `radius` before it.
Outline Rounded(const Outline& figure, float radius, int steps = 2);
/// Moves every edge inwards; outwards when negative.
Outline Inset(const Outline& figure, float distance);
Outline Anticlockwise(Outline figure);
/// An open curve through the points, with `steps` pieces from each to the next.
Outline Smooth(const Outline& points, int steps = 3);

}  // namespace outline

namespace path {

/// An open curve through the points, with `steps` pieces from each to the next.
Path Smooth(const Path& points, int steps = 4);
/// In the xy plane. Angles run anticlockwise from +x as seen from the front, so 0 to 180 is a bow.
Path Arc(float radius, float fromDegrees, float toDegrees, int steps = 8);
/// Rises around the y axis.
Path Helix(float bottomRadius, float topRadius, float height, float turns, int steps = 24);
/// A rope between two points, hanging `sag` low in the middle.
Path Sag(const Vector3& from, const Vector3& to, float sag, int steps = 6);
/// The figure in the xy plane.
Path Of(const Outline& figure);

}  // namespace path
}  // namespace fw::kit
