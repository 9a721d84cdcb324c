#pragma once

#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace fw {

class Mesh;
class RigidBody;

/// How the values of two touching materials are joined. Where they differ, the later rule holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

struct ContactMaterial {
    float StaticFriction = 0.6f;
    float SlidingFriction = 0.6f;
    float Bounciness = 0;  ///< 0 to 1.
    Combine FrictionCombine = Combine::Average;
    Combine BounceCombine = Combine::Average;
};

struct RayHit {
    Handle<fw::Collider> Collider;
    Handle<SceneNode> Node;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
    /// The texture coordinates under the point; mesh colliders only.
    Vector2 Uv;
};

/// A touch between two solid colliders, as one of them sees it.
struct Contact {
    Collider* Other = nullptr;
    Vector3 Point;
    /// Points away from the other collider.
    Vector3 Normal;
};

/// A shape that rays hit and, outside the interface, that bodies and characters meet. It belongs to the
/// nearest rigid body on or above its node; without one it may still be moved freely by its transform.
class Collider : public Component {
public:
    /// The colliders that are enabled and on active nodes, in the order in which they became so.
    static const std::vector<Collider*>& AllRunning();

    /// A trigger reports what overlaps it and blocks nothing.
    bool IsTrigger() const { return mTrigger; }
    void SetTrigger(bool trigger);
    /// Null stands for the default material.
    const Ref<ContactMaterial>& Material() const { return mMaterial; }
    void SetMaterial(Ref<ContactMaterial> material) { mMaterial = std::move(material); }
    /// Null without an enabled one.
    RigidBody* Body() const;

    virtual Bounds LocalBounds() const = 0;
    const Bounds& WorldBounds() const;

    /// Against this collider alone, whatever its layer. Nothing while it is switched off, or for a ray that
    /// starts inside it.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity) const;

    /// Changes with the shape's own measures.
    virtual std::uint32_t ShapeVersion() const { return mShapeVersion; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void ShapeChanged() { ++mShapeVersion; }
    virtual Bounds ComputeWorldBounds() const;
    /// Fills in the distance, the normal and the texture coordinates.
    virtual std::optional<RayHit> Intersect(const Ray& ray) const = 0;

private:
    struct CachedBounds {
        Bounds Value;
        std::uint32_t TransformVersion = 0;
        std::uint32_t ShapeVersion = 0;
    };

    bool mTrigger = false;
    std::uint32_t mShapeVersion = 1;
    mutable NotCloned<CachedBounds> mBounds;
    Ref<ContactMaterial> mMaterial;
};

/// May be flat: a size of 0 along an axis is fine.
class BoxCollider : public Collider {
public:
    const Vector3& Center() const { return mCenter; }
    void SetCenter(const Vector3& center);
    const Vector3& Size() const { return mSize; }
    void SetSize(const Vector3& size);

    Bounds LocalBounds() const override { return Bounds::Around(mCenter, mSize); }

private:
    std::optional<RayHit> Intersect(const Ray& ray) const override;

    Vector3 mCenter;
    Vector3 mSize{1};
};

/// Stays round under an uneven scale, of which the largest counts.
class SphereCollider : public Collider {
public:
    const Vector3& Center() const { return mCenter; }
    void SetCenter(const Vector3& center);
    float Radius() const { return mRadius; }
    void SetRadius(float radius);
    float WorldRadius() const;

    Bounds LocalBounds() const override { return Bounds::Around(mCenter, Vector3(2 * mRadius)); }

private:
    Bounds ComputeWorldBounds() const override;
    std::optional<RayHit> Intersect(const Ray& ray) const override;

    Vector3 mCenter;
    float mRadius = 0.5f;
};

/// Rays hit the fronts of its triangles. On a rigid body it collides as its convex hull.
class MeshCollider : public Collider {
public:
    const Ref<fw::Mesh>& Mesh() const { return mMesh; }
    void SetMesh(Ref<fw::Mesh> mesh);

    Bounds LocalBounds() const override;
    std::uint32_t ShapeVersion() const override;

private:
    std::optional<RayHit> Intersect(const Ray& ray) const override;

    Ref<fw::Mesh> mMesh;
    /// The sum of the versions that earlier meshes had reached, so that ShapeVersion never repeats.
    std::uint32_t mEarlierEdits = 0;
};

}  // namespace fw
