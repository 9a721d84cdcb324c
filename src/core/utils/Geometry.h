#pragma once

#include <span>

#include "engine/math/Shapes.h"

namespace fw {
class SceneNode;
}

namespace fw::ToolUtils {

/// The point of a segment that is nearest to `point`, and its distance `d`. True when that is the foot of the
/// perpendicular; a foot exactly on `linePt1` does not count.
bool ClosestPointOnLine(Vector2 linePt1, Vector2 linePt2, Vector2 point, Vector2& retPoint, float& d);

/// Degrees, positive when `to` lies counter-clockwise of `from`. Opposite vectors give -180, a zero one 0.
float CalcIncludedAngle(Vector2 from, Vector2 to);

/// By the even-odd rule; the last corner joins the first.
bool IsPointInPoly(Vector2 testPoint, std::span<const Vector2> poly);

/// How far along the ray the plane lies: negative behind its origin, and 0 when the two are parallel.
float DistanceToPlane(const Ray& ray, const Plane& plane);

/// The box round the meshes of a subtree. A node without one counts as its position, and an inactive node as
/// the world's origin.
Bounds CalcSceneNodeBoundsInWorld(const SceneNode* node);

/// An elastic clamp. A value beyond the range is let out by `bufferFactor` times the range at most, which it
/// reaches when it overshoots by `damping` times the range.
float Clamp(float value, float min, float max, float bufferFactor, float damping);
using fw::Clamp;

}  // namespace fw::ToolUtils
