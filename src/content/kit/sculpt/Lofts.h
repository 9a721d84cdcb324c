#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

/// Smooth surfaces stretched over curves. Each has positions, normals and uvs from (0, 0) to (1, 1).
namespace fw::kit::sculpt {

/// A line through space, from 0 to 1.
using Curve = std::function<Vector3(float along)>;
using Profile = std::function<float(float along)>;

/// Passes smoothly through the points, which are evenly spread over its length.
Curve Through(std::vector<Vector3> points);
/// The same for plain numbers.
Profile Swelling(const std::vector<float>& values);

/// Seen from its front, u runs to the left when v runs up. Edges that meet are shaded as one.
MeshData Loft(int columns, int rows, const std::function<Vector3(float u, float v)>& point);

struct StrandShape {
    int Sides = 6;
    int Rings = 8;
    /// Its thickness along Facing, as a share of its width.
    float Flatness = 1;
    /// Where the broad side looks at a point. Without it the strand twists as little as it can.
    std::function<Vector3(const Vector3& point)> Facing;
};

/// A tube along a curve; u = 0 lies on the side turned away from Facing.
MeshData Strand(const Curve& path, const Profile& radius, const StrandShape& shape = {});
/// An outline of (radius, height) points, from the bottom up, turned about y.
MeshData Turned(const std::vector<Vector2>& outline, int sides);
MeshData Egg(const Vector3& radii, int sides = 8);
/// A cushion in the plane z = 0 that bulges towards +z. All of the closed outline, which runs anticlockwise
/// over x and y, must be in sight of the origin. Its uvs are its x and y.
MeshData Cushion(const std::function<Vector2(float around)>& outline, int corners, float bulge,
                 int rings = 2);

MeshData Moved(MeshData mesh, const Vector3& position, const Quaternion& rotation = kNoRotation,
               const Vector3& scale = kOne);
/// Reflected in the plane x = 0.
MeshData Mirrored(MeshData mesh);
/// Both must have the same kinds of list, unless `whole` is empty.
void Join(MeshData& whole, const MeshData& part);

}  // namespace fw::kit::sculpt
