/*
 * Turns colliders into convex hulls and measures the signed gap between two of them with Bullet's
 * GJK and EPA solvers. HullOf takes a collider whole, while PiecesOf cuts boxes and bodiless
 * meshes down to what lies near a region. Their points are relative to the origin passed in, so
 * two hulls can be compared by MeasureGap only if both were built with the same one.
 */
#include "engine/physics/Hulls.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletMath.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

std::vector<Vector3> CornersOf(const Bounds& box) {
    std::vector<Vector3> corners;
    // The three low bits of i choose the side on each axis: 5, binary 101, gives Max.x, Min.y,
    // Max.z.
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? box.Max.x : box.Min.x, i & 2 ? box.Max.y : box.Min.y,
                             i & 4 ? box.Max.z : box.Min.z);
    return corners;
}

Hull HullOfLocalPoints(std::vector<Vector3> points, const SceneNode& node, const Vector3& origin) {
    const glm::mat3 axes(node.WorldMatrix());
    // The matrix above has lost its translation, and the subtraction comes before the points are
    // added. Large world coordinates thus cancel first: a node at 5000 with an origin at 4999 adds
    // just 1.
    const Vector3 offset = node.Position() - origin;
    for (Vector3& point : points) point = axes * point + offset;
    return {std::move(points)};
}

/// A hull as Bullet's solvers take it.
class HullShape {
public:
    explicit HullShape(const Hull& hull) {
        for (const Vector3& point : hull.Points) mPoints.push_back(ToBullet(point));
        // The Bullet shape keeps this pointer and copies nothing, so mPoints must not grow
        // afterwards and has to outlive mShape.
        mShape.setPoints(mPoints.data(), static_cast<int>(mPoints.size()), false);
        mShape.setMargin(hull.Radius);
    }

    const btConvexShape* Get() const { return &mShape; }

private:
    std::vector<btVector3> mPoints;
    btConvexPointCloudShape mShape;
};

}  // namespace

Hull HullOf(const Collider& collider, const Vector3& origin) {
    const SceneNode& node = *collider.Node();
    if (dynamic_cast<const BoxCollider*>(&collider))
        return HullOfLocalPoints(CornersOf(collider.LocalBounds()), node, origin);
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        return mesh->Mesh() ? HullOfLocalPoints(mesh->Mesh()->Data().Positions, node, origin) : Hull{};

    // Spheres and characters are both upright capsules that fill their bounds.
    const Vector3 half = collider.WorldBounds().Size() / 2.0f;
    const Vector3 center = HullOfLocalPoints({collider.LocalBounds().Center()}, node, origin).Points[0];
    // A capsule 2 high with a radius of 0.5 becomes two points 0.5 above and below the center,
    // grown by 0.5. For a sphere the reach is 0 and both points coincide.
    const Vector3 reach = kUp * std::max(half.y - half.x, 0.0f);
    return {{center - reach, center + reach}, half.x};
}

std::vector<Hull> PiecesOf(const Collider& collider, const Vector3& origin, const Bounds& region) {
    const SceneNode& node = *collider.Node();
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    // A mesh on a running body is left to HullOf, which gives its points as one convex hull.
    const bool asTriangles = mesh && mesh->Mesh() && !collider.Body();
    if (!asTriangles && !dynamic_cast<const BoxCollider*>(&collider)) return {HullOf(collider, origin)};

    // With room to spare, so that a cut is never the shortest way out of a box.
    const Vector3 size = region.Size();
    // The region's box in the node's own space. Under a rotation it is larger than the region, so
    // it may let in too much but does not cut off what lies inside.
    Bounds near;
    for (const Vector3& corner :
         CornersOf(asTriangles ? region : Grown(region, std::max({size.x, size.y, size.z}))))
        near.Include(node.ToLocal(corner));

    if (!asTriangles) {
        // A box as long as a track would cost the solver its precision, so only the near part is taken.
        const Bounds box = collider.LocalBounds();
        // A box from -100 to 100 with a near range of 3 to 7 is cut to 3 to 7. A range of 120 to
        // 125 clamps to 100 at both ends and leaves a flat piece on the nearest face.
        const Bounds part{glm::clamp(near.Min, box.Min, box.Max), glm::clamp(near.Max, box.Min, box.Max)};
        return {HullOfLocalPoints(CornersOf(part), node, origin)};
    }

    std::vector<Hull> triangles;
    const MeshData& data = mesh->Mesh()->Data();
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        const Vector3& a = data.Positions[data.Indices[i]];
        const Vector3& b = data.Positions[data.Indices[i + 1]];
        const Vector3& c = data.Positions[data.Indices[i + 2]];
        // Compares the triangle's bounding box, so some triangles that merely come close are kept;
        // MeasureGap sorts them out.
        if (near.Intersects({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}))
            triangles.push_back(HullOfLocalPoints({a, b, c}, node, origin));
    }
    return triangles;
}

Gap MeasureGap(const Hull& first, const Vector3& shift, const Hull& second) {
    // The default distance is infinite, so a collider without points touches nothing.
    if (first.Points.empty() || second.Points.empty()) return {};
    const HullShape firstShape(first);
    const HullShape secondShape(second);
    const btTransform shifted = ToBullet(shift, kNoRotation);
    const btTransform& unmoved = btTransform::getIdentity();
    const btVector3 firstGuess(0, 1, 0);

    // The first solver measures between the bare points; the second takes over once those overlap.
    btGjkEpaSolver2::sResults result{};
    if (btGjkEpaSolver2::Distance(firstShape.Get(), shifted, secondShape.Get(), unmoved, firstGuess,
                                  result)) {
        // Bare points 1.2 apart with two radii of 0.5 leave a gap of 0.2. The result turns
        // negative when only the rounding overlaps, and the point moves from the second's bare
        // hull out to its surface.
        const Vector3 normal = FromBullet(result.normal);
        return {result.distance - first.Radius - second.Radius,
                FromBullet(result.witnesses[1]) + normal * second.Radius, normal};
    }
    // This solver includes the margins set in HullShape, so the radii must not be subtracted
    // again.
    if (btGjkEpaSolver2::Penetration(firstShape.Get(), shifted, secondShape.Get(), unmoved, firstGuess,
                                     result))
        return {result.distance, FromBullet(result.witnesses[1]), FromBullet(result.normal)};
    // Neither finds a direction where the points just touch.
    return {-first.Radius - second.Radius, first.Points[0] + shift};
}

}  // namespace fw
