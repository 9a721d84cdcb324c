#pragma once

#include <map>
#include <string>

#include "content/kit/scenery/Land.h"
#include "engine/math/Random.h"

namespace fw {
class SceneNode;
}

namespace fw::kit {

/// Gathers scenery that stands still, with its shadows, and merges it into square plots: few draws, and
/// what is out of view is still left out.
///
///     Planting planting(relief);
///     planting.Add(RoundTree(), {4, 9});
///     planting.Scatter({Bush(), Stone()}, 30, Within({0, 0}, 12, 20));
///     planting.Build(parent);
class Planting {
public:
    /// Picks a spot (x, z).
    using Area = std::function<Vector2(RandomStream& chance)>;

    /// Things stand on `relief`, or at y = 0 without one.
    explicit Planting(Relief relief = {}, float plotSize = 16);

    /// What is taller than a flower gets a shadow, where the ground is nearly level.
    void Add(const Shape& thing, const Vector2& spot, float scale = 1, float turnY = 0);
    /// Up to `count` of the kinds in turn, a little varied in size and turn, not inside anything planted.
    void Scatter(const std::vector<Shape>& kinds, int count, const Area& area, float scale = 1);
    /// Scatter leaves this circle alone.
    void KeepClear(const Vector2& center, float radius);
    void KeepClear(const Path& course, float width);

    /// A node with a child for each plot, drawn with kBreeze, and one for the shadows.
    SceneNode* Build(SceneNode* parent, std::string name = "Planting") const;
    /// The same as two shapes, for what is built once and shown many times.
    Shape Merged() const;
    const Shape& Shadows() const { return mShadows; }

private:
    bool IsFree(const Vector2& spot, float radius) const;

    Relief mRelief;
    float mPlotSize;
    RandomStream mChance{1};
    std::map<std::pair<int, int>, Shape> mPlots;
    Shape mShadows;
    /// x, z and radius.
    std::vector<Vector3> mTaken;
};

/// The ring between two radii.
Planting::Area Within(const Vector2& center, float innerRadius, float outerRadius);
/// The rectangle between two corners.
Planting::Area Between(const Vector2& corner, const Vector2& opposite);

}  // namespace fw::kit
