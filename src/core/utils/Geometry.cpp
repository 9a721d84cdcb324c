/*
 * Plane geometry for points, angles and polygons, with a ray distance, a recursive box round a
 * node tree and an elastic clamp. The functions keep no state, and degenerate input such as a zero
 * vector or a parallel ray is caught before it reaches a division.
 */
#include "core/utils/Geometry.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw::ToolUtils {

bool ClosestPointOnLine(Vector2 linePt1, Vector2 linePt2, Vector2 point, Vector2& retPoint, float& d) {
    const Vector2 line = linePt2 - linePt1;
    const float along = glm::dot(point - linePt1, line);
    const float whole = glm::dot(line, line);
    // `along` / `whole` is the fraction of the way to `linePt2`. From (0,0) to (10,0) with the
    // point (4,3) it is 40 / 100, so the foot is (4,0) and `d` is 3. A segment without length
    // fails this test, which avoids dividing by zero.
    const bool isOnSegment = along > 0 && along <= whole;
    if (isOnSegment) {
        retPoint = linePt1 + line * (along / whole);
    } else {
        retPoint = glm::distance(point, linePt1) < glm::distance(point, linePt2) ? linePt1 : linePt2;
    }
    d = glm::distance(point, retPoint);
    return isOnSegment;
}

float CalcIncludedAngle(Vector2 from, Vector2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives no number, hence the clamp.
    const float angle = Degrees(std::acos(Clamp(glm::dot(from, to) / lengths, -1, 1)));
    return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
}

bool IsPointInPoly(Vector2 testPoint, std::span<const Vector2> poly) {
    bool inside = false;
    // For an empty polygon `j` wraps round, but the loop body does not run.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i];
        const Vector2 b = poly[j];
        // Only an edge with its ends on different sides of the point's height counts. This also
        // skips level edges, which would divide by zero below.
        if ((a.y > testPoint.y) == (b.y > testPoint.y)) continue;
        const float crossing = a.x + (a.y - testPoint.y) * (b.x - a.x) / (a.y - b.y);
        if (testPoint.x > crossing) inside = !inside;
    }
    return inside;
}

float DistanceToPlane(const Ray& ray, const Plane& plane) {
    const float approach = -glm::dot(ray.Direction, plane.Normal);
    // `approach` is how much nearer the plane comes per unit along the ray: from a height of 5
    // straight down it is 1, and the distance is 5.
    return std::abs(approach) < 1e-6f ? 0 : plane.SignedDistance(ray.Origin) / approach;
}

Bounds CalcSceneNodeBoundsInWorld(const SceneNode* node) {
    if (!node->IsActive()) return {kZero, kZero};
    const auto* renderer = node->Get<MeshRenderer>();
    Bounds box = renderer ? renderer->WorldBounds() : Bounds{node->Position(), node->Position()};
    for (const SceneNode* child : node->Children()) box.Include(CalcSceneNodeBoundsInWorld(child));
    return box;
}

float Clamp(float value, float min, float max, float bufferFactor, float damping) {
    constexpr float kSlack = 0.001f;
    const float clamped = Clamp(value, min, max);
    const float over = std::abs(value - clamped);
    if (over <= kSlack) return clamped;
    const float range = std::abs(max - min);
    // With a range of 0 to 100, `bufferFactor` 0.1 and `damping` 0.5, a value of 125 stretches by
    // 0.5 and gives about 107.07; from 150 on the result stays at 110.
    const float stretch = std::min(1.0f, over / range / damping);
    const float offset = std::abs(bufferFactor) * range * std::sin(stretch * kPi / 2);
    return value > clamped ? clamped + offset : clamped - offset;
}

}  // namespace fw::ToolUtils
