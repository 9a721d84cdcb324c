/*
 * Answers point and ray queries over the current walk maps and hands frame time to the walkers.
 * Both queries go through NearestFoothold, whose call to WalkMap::Current may first bake or
 * recarve, so a query can cost far more than its own search.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Walker.h"

namespace fw {
namespace {

/// How far above or below a surface a ray may start, and how far outside its edge.
constexpr float kRayStartHeight = 1;
constexpr float kRayStartAside = 0.05f;

std::optional<Foothold> NearestFoothold(const Vector3& point, float maxDistance) {
    std::optional<Foothold> nearest;
    for (WalkMap* map : WalkMap::Current()) {
        const auto foothold = map->Nearest(point, maxDistance);
        if (!foothold) continue;
        nearest = foothold;
        // Tightening the limit means that a later map answers only if it is at least as near, so
        // the last foothold found is the nearest.
        maxDistance = glm::distance(point, foothold->Position);
    }
    return nearest;
}

}  // namespace

std::optional<Vector3> Navigation::NearestPoint(const Vector3& point, float maxDistance) {
    const auto foothold = NearestFoothold(point, maxDistance);
    return foothold ? std::optional(foothold->Position) : std::nullopt;
}

NavRayHit Navigation::Raycast(const Vector3& from, const Vector3& to) {
    const auto start = NearestFoothold(from, kRayStartHeight);
    // The search accepts a foothold up to 1 away in any direction, but sideways only 0.05 is
    // tolerated; beyond that the ray did not start on the surface.
    if (!start || std::hypot(start->Position.x - from.x, start->Position.z - from.z) > kRayStartAside)
        return {true, from};

    dtRaycastHit hit{};
    start->Map->Query()->raycast(start->Polygon, &start->Position.x, &to.x, start->Map->Filter(), 0, &hit);
    // Detour sets `t` to the fraction covered, or to FLT_MAX when no edge is hit; Lerp clamps the
    // latter to the end point. The height stays that of the start, even on a slope.
    return {hit.t < 1, Lerp(start->Position, Vector3(to.x, start->Position.y, to.z), hit.t)};
}

void Navigation::Advance(float seconds) {
    if (seconds > 0) Walker::AdvanceAll(seconds);
}

}  // namespace fw
