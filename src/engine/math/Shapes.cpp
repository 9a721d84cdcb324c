/*
 * Box and plane geometry. Points are treated as boxes without size, so including or testing one
 * runs through the box versions. The infinite corners of an empty box let the first Include
 * replace both without a special case.
 */
#include "engine/math/Shapes.h"

namespace fw {

Bounds Bounds::Around(const Vector3& center, const Vector3& size) {
    const Vector3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
}

void Bounds::Include(const Vector3& point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

bool Bounds::Contains(const Vector3& point) const {
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Closed on both sides, so boxes that merely touch intersect.
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Size and Center report zero for an empty box, which would otherwise come out as a point.
    if (IsEmpty()) return {};
    const Vector3 size = Size();
    // Sums how far the three edges extend along each world axis, which covers all eight corners: a
    // 2 by 2 base turned 45 degrees about y reaches 1.41 + 1.41 = 2.83 along x.
    const Vector3 reach = glm::abs(Vector3(matrix[0])) * size.x + glm::abs(Vector3(matrix[1])) * size.y +
                          glm::abs(Vector3(matrix[2])) * size.z;
    return Around(TransformPoint(matrix, Center()), reach);
}

Plane Plane::Through(const Vector3& point, const Vector3& normal) {
    const Vector3 unit = Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // Solves dot(Normal, Origin + t * Direction) + Offset = 0 for t: from 5 above a floor,
    // straight down, -5 / -1 = 5.
    const float distance = -SignedDistance(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace fw
