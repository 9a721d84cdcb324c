#pragma once

#include "content/kit/shape/Outlines.h"
#include "content/kit/shape/Shape.h"

/// The white shapes that models are put together from. Triangle counts are given for budgeting.
namespace fw::kit {

/// Levels of detail: how many sides a round thing has. A sphere of each has 20, 48, 120 and 360 triangles.
inline constexpr int kTiny = 5;
inline constexpr int kLow = 8;
inline constexpr int kMedium = 12;
inline constexpr int kHigh = 20;

// These stand on the origin.

/// 12 triangles.
Shape Box(const Vector3& size);
/// 44 triangles with one step; 108 with two.
Shape RoundedBox(const Vector3& size, float radius, int steps = 1);
/// 4 triangles a side; 8 with a bevel.
Shape Cylinder(float radius, float height, int sides = kMedium, float bevel = 0);
/// Pointed, or cut off at `topRadius`.
Shape Cone(float radius, float height, int sides = kMedium, float topRadius = 0, float bevel = 0);
/// The upper half of an ellipsoid, open below.
Shape Dome(float radius, float height, int sides = kMedium);
/// `height` includes the round ends.
Shape Capsule(float radius, float height, int sides = kMedium);
/// Spins a profile of (radius, y) about the y axis. It runs from the bottom up the outside; start or end at
/// radius 0 to close it.
Shape Lathe(const Outline& profile, int sides = kMedium);
/// A lathe that is not round: the ground `plan` (x, z) is scaled by each (scale, y) of the profile.
Shape Loft(const Outline& plan, const Outline& profile);
/// The ground `plan` (x, z) raised to a slab, open below, with its top edge rounded by `bevel`.
Shape Slab(const Outline& plan, float height, float bevel = 0);

// These are centred on the origin.

Shape Sphere(float radius, int sides = kMedium);
Shape Ellipsoid(const Vector3& radii, int sides = kMedium);
/// Lies flat. `radius` reaches the middle of the tube.
Shape Torus(float radius, float tubeRadius, int sides = kMedium, int tubeSides = 6);
/// Lies flat, face up.
Shape Disc(float radius, int sides = kMedium);

// These are made of a figure in the xy plane and face the front (-z).

/// One face only.
Shape Flat(const Outline& figure);
/// Flat(figure) without what lies within `innerRadius` of the origin, for a disc whose middle lies under
/// another: it costs only the pixels that show. 2 triangles a point.
Shape Band(const Outline& figure, float innerRadius);
/// `depth` thick, centred on z = 0. 4 triangles a point; 8 with a bevel.
Shape Extrude(const Outline& figure, float depth, float bevel = 0);
/// Swollen like a cushion to `depth` in the middle, from where all of the figure must be in sight.
/// 2 triangles a point with one ring, 6 with two, 10 with three.
Shape Puffy(const Outline& figure, float depth, int rings = 2);
/// A rounded moulding, `width` wide, around the outside of the figure, rising `depth` from z = 0 towards
/// the front. 4 triangles a point.
Shape Frame(const Outline& figure, float width, float depth);

// These lie where their points say.

enum class Ends { Round, Flat, Open };

Shape Tube(const Path& path, float radius, int sides = 6, Ends ends = Ends::Round);
/// The radii are spread evenly along the path and blended; end with 0 for a point.
Shape Tube(const Path& path, const std::vector<float>& radii, int sides = 6, Ends ends = Ends::Round);
/// A tube that joins up with itself.
Shape Loop(const Path& path, float radius, int sides = 6);
/// A straight open tube; 2 triangles a side.
Shape Rod(const Vector3& from, const Vector3& to, float radius, int sides = kTiny);

/// A sheet through `point(u, v)` for u and v in [0, 1], which also become its texture coordinates. It faces
/// the side from which u runs to the right and v upwards.
Shape Surface(int columns, int rows, const std::function<Vector3(float u, float v)>& point);

struct Ball {
    Vector3 Center;
    float Radius = 1;
};

/// Overlapping balls, lit as one soft mass and without the triangles inside: clouds, treetops, cream.
Shape Puffs(const std::vector<Ball>& balls, int sides = kLow);

}  // namespace fw::kit
