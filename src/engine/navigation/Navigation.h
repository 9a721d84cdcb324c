#pragma once

#include <optional>

#include "engine/math/Vectors.h"

namespace fw {

struct NavRayHit {
    /// The ray left the walkable area before its end, or did not start on it.
    bool Blocked = true;
    /// How far it got.
    Vector3 Position;
};

/// Questions about the walkable area of all surfaces, with the obstacles as they stand now.
namespace Navigation {

/// The nearest walkable point within `maxDistance`.
std::optional<Vector3> NearestPoint(const Vector3& point, float maxDistance);
/// Walks straight from `from` towards `to` on the surface under `from`.
NavRayHit Raycast(const Vector3& from, const Vector3& to);

/// For the frame loop.
void Advance(float seconds);

}  // namespace Navigation
}  // namespace fw
