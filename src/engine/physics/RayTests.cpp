/*
 * Answers ray queries against single colliders and against all running ones. Physics::Raycast
 * takes the first entry of RaycastAll, which filters by layer and scope and calls
 * Collider::Raycast on what remains. That one normalizes the ray, rejects it cheaply by the world
 * bounds, and leaves the exact test to the shape's Intersect. Boxes and meshes are tested in the
 * node's own space, spheres and capsules in the world's.
 */
#include "engine/physics/RayTests.h"

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// A ray in a node's space, in doubles because interface nodes are tiny and far from the origin. The
/// direction keeps its scale, so that distances along it are those of the world.
struct LocalRay {
    glm::dvec3 Origin;
    glm::dvec3 Direction;
    glm::dmat3 FromWorld;

    // Normals go through the transposed inverse, which keeps them at right angles to a stretched
    // surface. With a scale of 2 along x, the normal (1, 1, 0) becomes (0.5, 1, 0) before it is
    // normalized.
    Vector3 NormalInWorld(const glm::dvec3& normal) const {
        return Vector3(glm::normalize(glm::transpose(FromWorld) * normal));
    }
};

/// A node scaled to 0 along one axis is a sheet and can be hit; along more it is nothing.
std::optional<LocalRay> ToLocalRay(const Ray& ray, const SceneNode& node) {
    constexpr double kSheetThickness = 1e-6;
    glm::dmat3 axes{glm::mat3(node.WorldMatrix())};
    for (int axis = 0; axis < 3; ++axis) {
        // Gives the lost axis a tiny length at right angles to the other two, so that the matrix
        // can be inverted. A scale of (2, 0, 3) gets a y axis of length 6e-6. With two axes lost
        // the cross product is zero too, and the determinant test below turns the node away.
        if (axes[axis] == glm::dvec3(0))
            axes[axis] = glm::cross(axes[(axis + 1) % 3], axes[(axis + 2) % 3]) * kSheetThickness;
    }
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    const glm::dmat3 inverse = glm::inverse(axes);
    // The direction must not be normalized here: in a node scaled by 2 it has length 0.5, so a
    // face at local distance 1 is reached at 2, the distance in the world.
    return LocalRay{inverse * (glm::dvec3(ray.Origin) - glm::dvec3(node.Position())),
                    inverse * glm::dvec3(ray.Direction), inverse};
}

struct BoxCrossing {
    double Enter = -kInfinity;
    double Leave = kInfinity;
    int EnterAxis = 0;
};

/// Where the ray's whole line passes through the box.
std::optional<BoxCrossing> CrossBox(const glm::dvec3& origin, const glm::dvec3& direction,
                                    const Bounds& box) {
    BoxCrossing crossing;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces either misses the box altogether or is not limited by
        // them, and dividing by zero is avoided.
        if (direction[axis] == 0) {
            if (origin[axis] < box.Min[axis] || origin[axis] > box.Max[axis]) return std::nullopt;
            continue;
        }
        const double toMin = (box.Min[axis] - origin[axis]) / direction[axis];
        const double toMax = (box.Max[axis] - origin[axis]) / direction[axis];
        // The line is inside the box from the last entry to the first exit. For a box from 0 to 1,
        // origin (-2, -0.5, 0.5) and direction (1, 0.5, 0), x gives 2 to 3 and y gives 1 to 3, so
        // it enters at 2 through an x face and leaves at 3.
        if (std::min(toMin, toMax) > crossing.Enter) {
            crossing.Enter = std::min(toMin, toMax);
            crossing.EnterAxis = axis;
        }
        crossing.Leave = std::min(crossing.Leave, std::max(toMin, toMax));
    }
    return crossing.Enter <= crossing.Leave ? std::optional(crossing) : std::nullopt;
}

bool PassesNear(const Ray& ray, float maxDistance, const Bounds& bounds) {
    constexpr float kRoundingAllowance = 0.01f;
    if (bounds.IsEmpty()) return false;
    const auto crossing = CrossBox(ray.Origin, ray.Direction,
                                   {bounds.Min - kRoundingAllowance, bounds.Max + kRoundingAllowance});
    // A ray that starts inside the bounds passes as well, because the shape within may still lie
    // ahead of it.
    return crossing && crossing->Leave >= 0 && crossing->Enter <= maxDistance;
}

bool Admits(const RayFilter& filter, const SceneNode& node) {
    if (!(filter.Layers & MaskOf(node.Layer()))) return false;
    return filter.Scope == RayScope::Both || node.IsInInterface() == (filter.Scope == RayScope::Interface);
}

}  // namespace

// Needs a direction of length 1. A center 5 ahead and 3 aside with a radius of 5 has a half chord
// of 4, so the hit is at 1. A ray that only grazes the sphere misses, as does one that starts
// inside or beyond it; a radius of 0 returns before the division.
std::optional<RayHit> IntersectSphere(const Ray& ray, const Vector3& center, float radius) {
    const Vector3 toCenter = center - ray.Origin;
    const float along = glm::dot(toCenter, ray.Direction);
    const Vector3 aside = toCenter - ray.Direction * along;
    const float halfChordSquared = radius * radius - glm::dot(aside, aside);
    if (halfChordSquared <= 0) return std::nullopt;
    const float distance = along - std::sqrt(halfChordSquared);
    if (distance < 0) return std::nullopt;
    return RayHit{.Normal = (ray.Direction * distance - toCenter) / radius, .Distance = distance};
}

std::optional<RayHit> IntersectCapsule(const Ray& ray, const Bounds& bounds) {
    const float radius = bounds.Size().x / 2;
    const auto nearestOnAxis = [&](const Vector3& point) {
        // Keeps to the stretch between the centers of the two caps: bounds from 0 to 2 with a
        // radius of 0.5 allow heights from 0.5 to 1.5.
        const Vector3 center = bounds.Center();
        return Vector3(center.x, Clamp(point.y, bounds.Min.y + radius, bounds.Max.y - radius), center.z);
    };
    if (glm::distance(ray.Origin, nearestOnAxis(ray.Origin)) < radius) return std::nullopt;

    // The capsule is a row of spheres. The ray meets the one at the height where it enters their column.
    Vector3 entry = ray.Origin;
    const Vector3 level(ray.Direction.x, 0, ray.Direction.z);
    // The column is tested in the horizontal plane, and dividing by pace turns that distance into
    // one along the ray: with direction (0.6, -0.8, 0), 3 across is 5 along. A vertical ray, or
    // one that starts within the column, keeps its origin as the entry and so meets the sphere
    // nearest in height.
    if (const float pace = glm::length(level); pace > 0) {
        const Vector3 axis(bounds.Center().x, ray.Origin.y, bounds.Center().z);
        if (const auto side = IntersectSphere({ray.Origin, level / pace}, axis, radius))
            entry = ray.PointAt(side->Distance / pace);
    }
    return IntersectSphere(ray, nearestOnAxis(entry), radius);
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    if (!IsRunning() || unit.Direction == kZero || !PassesNear(unit, maxDistance, WorldBounds()))
        return std::nullopt;
    std::optional<RayHit> hit = Intersect(unit);
    // The negated comparison also drops a distance that is not a number.
    if (!hit || !(hit->Distance <= maxDistance)) return std::nullopt;
    hit->Collider = const_cast<Collider*>(this);
    hit->Node = Node();
    hit->Point = unit.PointAt(hit->Distance);
    return hit;
}

std::optional<RayHit> BoxCollider::Intersect(const Ray& ray) const {
    const auto local = ToLocalRay(ray, *Node());
    if (!local) return std::nullopt;
    const auto crossing = CrossBox(local->Origin, local->Direction, LocalBounds());
    // A negative entry means that the ray starts inside the box or has it behind.
    if (!crossing || crossing->Enter < 0) return std::nullopt;
    glm::dvec3 normal(0);
    // The normal faces the ray: moving towards positive x it enters through the lower x face,
    // whose normal is -1.
    normal[crossing->EnterAxis] = local->Direction[crossing->EnterAxis] > 0 ? -1 : 1;
    return RayHit{.Normal = local->NormalInWorld(normal), .Distance = static_cast<float>(crossing->Enter)};
}

std::optional<RayHit> SphereCollider::Intersect(const Ray& ray) const {
    return IntersectSphere(ray, Node()->ToWorld(mCenter), WorldRadius());
}

std::optional<RayHit> MeshCollider::Intersect(const Ray& ray) const {
    // So that no ray slips through the edge between two triangles.
    constexpr double kEdgeAllowance = 1e-7;
    // The mesh is used without a check here; Raycast comes this far only after PassesNear, which
    // turns away empty bounds.
    const auto local = ToLocalRay(ray, *Node());
    if (!local) return std::nullopt;
    const MeshData& data = mMesh->Data();
    std::optional<RayHit> nearest;
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        const std::uint32_t* corners = &data.Indices[i];
        const glm::dvec3 first(data.Positions[corners[0]]);
        const glm::dvec3 toSecond = glm::dvec3(data.Positions[corners[1]]) - first;
        const glm::dvec3 toThird = glm::dvec3(data.Positions[corners[2]]) - first;
        const glm::dvec3 normal = glm::cross(toSecond, toThird);
        const double facing = -glm::dot(normal, local->Direction);
        // Skips triangles seen from behind or edge-on and those without area, which also keeps the
        // divisions below from dividing by zero.
        if (facing <= 0) continue;

        const glm::dvec3 offset = local->Origin - first;
        const glm::dvec3 swing = glm::cross(offset, local->Direction);
        // Weights of the second and third corner at the point of the hit. For corners (0, 0, 0),
        // (1, 0, 0), (0, 1, 0) and a ray from (0.25, 0.5, 2) straight down z, they are 0.25 and
        // 0.5, the first corner gets the remaining 0.25, and the distance is 2.
        const double second = glm::dot(toThird, swing) / facing;
        const double third = -glm::dot(toSecond, swing) / facing;
        const auto distance = static_cast<float>(glm::dot(offset, normal) / facing);
        if (std::min({second, third, 1 - second - third}) < -kEdgeAllowance) continue;
        // At equal distances the earlier triangle stays.
        if (distance < 0 || (nearest && distance >= nearest->Distance)) continue;

        nearest = RayHit{.Normal = local->NormalInWorld(normal), .Distance = distance};
        if (data.Uvs.empty()) continue;
        const Vector3 weights(1 - second - third, second, third);
        // Adds up from zero, because the hit was freshly made above.
        for (int corner = 0; corner < 3; ++corner) nearest->Uv += data.Uvs[corners[corner]] * weights[corner];
    }
    return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, const RayFilter& filter) {
    std::vector<RayHit> hits;
    for (const Collider* collider : Collider::AllRunning()) {
        if (!Admits(filter, *collider->Node())) continue;
        if (const auto hit = collider->Raycast(ray, filter.MaxDistance)) hits.push_back(*hit);
    }
    // Being stable, the sort leaves colliders at equal distances in the order in which they began
    // running, which also settles ties for Raycast.
    std::ranges::stable_sort(hits, {}, &RayHit::Distance);
    return hits;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, const RayFilter& filter) {
    const std::vector<RayHit> hits = RaycastAll(ray, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace fw
