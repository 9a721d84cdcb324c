#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

namespace fw::kit {

/// The height of the ground at (x, z).
using Relief = std::function<float(float x, float z)>;

/// Lawn green with soft patches of lime and deeper green, about `patchSize` across.
Color MeadowColor(const Vector3& position, float patchSize = 5);

/// Level within `flatRadius` of the origin, then rolling hills that reach `height` at `hillRadius`.
Relief Valley(float flatRadius, float hillRadius, float height, int seed = 0);

struct GroundPlan {
    /// Cells of `CellSize` reach about this far from the origin; beyond, they grow.
    float NearRadius = 16;
    float CellSize = 1.6f;
    float FarRadius = 250;
    /// Level when empty.
    Relief Height;
    /// MeadowColor when empty.
    Shape::Painter Colors;
};

/// One sheet of land out to the horizon; about 3,500 triangles as it comes.
Shape Ground(const GroundPlan& plan = {});

/// A soft mound standing on the origin, paler towards its top; 7 triangles a side.
Shape Hill(float radius, float height, const Color& color = kGrass, int sides = kHigh);
/// A skyline of round hills on a circle around the origin, to be seen from inside; 770 triangles.
Shape HillRing(float radius, float height, const Color& color, int seed = 0);
/// A rounded peak with a cap of snow; 140 triangles.
Shape Mountain(float radius, float height, const Color& rock = kLilac, int seed = 0);

/// A sandy way with a paler middle along a curve, which should lie just above the ground; 8 triangles a
/// point.
Shape Trail(const Path& course, float width, const Color& color = kSand);

/// A wavy round figure for ponds, islands and clearings.
Outline Puddle(float width, float depth, int seed = 0, int points = 28);
/// Just above y = 0, pale at its edge and deep in the middle. Draw it with the shader "Water".
Shape WaterSheet(const Outline& shore, const Color& color = kWater);
/// A low, round rim of sand around the same figure.
Shape Bank(const Outline& shore, float width = 0.5f, const Color& color = kSand);

}  // namespace fw::kit
