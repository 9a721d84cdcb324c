#pragma once

#include <functional>

#include "engine/render/Mesh.h"

/// Modelling with shapes that melt into each other. A shape is the distance to its surface, negative inside.
namespace fw::kit::sculpt {

using Solid = std::function<float(const Vector3& point)>;

float EggDistance(const Vector3& point, const Vector3& center, const Vector3& radii);
/// Two balls and the cone between them.
float LimbDistance(const Vector3& point, const Vector3& from, float fromRadius, const Vector3& to,
                   float toRadius);
/// Both shapes, with their crease filled in over about `softness`.
float Melt(float a, float b, float softness);

Vector3 NormalOf(const Solid& solid, const Vector3& point);
/// How far a ray from inside goes before it leaves the solid, up to `limit`.
float DepthAlong(const Solid& solid, const Vector3& origin, const Vector3& direction, float limit);

struct Casting {
    /// Must hold the whole solid, with a cell to spare.
    Bounds Box;
    float Cell = 0.02f;
    int Triangles = 1000;
    /// Triangles are spent as if the shape were distorted by this: enlarge what matters, and bend what will
    /// be bent.
    std::function<Vector3(const Vector3&)> Emphasis;
};

/// The solid's surface as one closed mesh with smooth normals.
MeshData Cast(const Solid& solid, const Casting& casting);

using Triangle = std::array<Vector3, 3>;
/// The triangles of a mesh that pass the test, with only the vertices that they use.
MeshData Excerpt(const MeshData& mesh, const std::function<bool(const Triangle& corners)>& isKept);

}  // namespace fw::kit::sculpt
