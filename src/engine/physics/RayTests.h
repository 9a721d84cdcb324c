#pragma once

#include "engine/physics/Collider.h"

namespace fw {

/// Where a ray from outside enters the shape: the distance and the normal.
std::optional<RayHit> IntersectSphere(const Ray& ray, const Vector3& center, float radius);
/// The capsule that stands upright in `bounds`.
std::optional<RayHit> IntersectCapsule(const Ray& ray, const Bounds& bounds);

}  // namespace fw
