#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

/// Trees stand on the origin, about 3 units tall, painted and shaded; they sway under kBreeze. Another seed
/// gives another tree of the kind. Triangle counts are for kLow; kMedium about doubles them.
namespace fw::kit {

/// A mass of leaves, sunlit at the top and cool below.
Shape Foliage(const std::vector<Ball>& balls, const Color& color, int sides = kLow);

/// About 300 triangles.
Shape RoundTree(const Color& leaves = kLeaf, int seed = 0, int sides = kLow);
/// A round tree hung with fruit; about 450.
Shape FruitTree(const Color& fruit = kCherry, int seed = 0, int sides = kLow);
/// A wide, forked tree dotted with flowers; about 650.
Shape BlossomTree(const Color& blossom = kBlush, int seed = 0, int sides = kLow);
/// Three soft skirts; about 200.
Shape PineTree(const Color& needles = kPine, int sides = kLow);
/// Tall and egg-shaped; about 110.
Shape PoplarTree(const Color& leaves = kLime, int sides = kLow);
/// For woods in the distance; 50.
Shape FarTree(const Color& leaves = kLeaf);
/// The same as a fir; 30.
Shape FarPine(const Color& needles = kPine);

}  // namespace fw::kit
