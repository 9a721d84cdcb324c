#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace fw {

/// A convex piece of a collider: the hull of some points, grown by a radius. The points are measured from
/// an origin close by, so that contacts are as exact far along a track as at its start.
struct Hull {
    std::vector<Vector3> Points;
    float Radius = 0;
};

/// The narrowest place between two hulls.
struct Gap {
    /// Negative where they overlap.
    float Distance = kInfinity;
    /// On the second hull, and pointing away from it.
    Vector3 Point;
    Vector3 Normal{0, 1, 0};
};

inline Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.Min - margin, bounds.Max + margin};
}

/// The whole collider as one hull.
Hull HullOf(const Collider& collider, const Vector3& origin);
/// What matters of the collider within `region`: one hull, or for a mesh without a body its triangles.
std::vector<Hull> PiecesOf(const Collider& collider, const Vector3& origin, const Bounds& region);
/// With `first` moved by `shift`.
Gap MeasureGap(const Hull& first, const Vector3& shift, const Hull& second);

}  // namespace fw
