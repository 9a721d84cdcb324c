#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace fw {

/// A free rigid body, or a collider that stands in the way of one, as Bullet sees it. Each child shape's
/// user pointer is its Collider.
class BulletBody {
public:
    /// Without `body` it is an obstruction, which only its transform moves.
    BulletBody(btDynamicsWorld& world, SceneNode& node, RigidBody* body,
               const std::vector<Collider*>& solids);
    BulletBody(const BulletBody&) = delete;
    ~BulletBody();

    /// Whether it still has the shape of these colliders.
    bool Matches(const std::vector<Collider*>& solids) const;
    /// Takes over a transform that was set by hand, and tells whether there was one.
    bool FollowNode();
    void Wake() { mBullet->activate(); }

    void BeforeStep(float seconds);
    void AfterStep();

private:
    /// A collider as it was when its shape was made; the pose is relative to the node.
    struct Part {
        ObjectId Id;
        std::uint32_t ShapeVersion;
        int Layer;
        Vector3 Offset;
        Quaternion Rotation;
        Vector3 Scale;
    };

    Part Describe(const Collider& collider) const;
    void AddShape(Collider& collider, const Part& part);
    std::unique_ptr<btCollisionShape> MakeMeshShape(const MeshCollider& collider, const Vector3& scale);
    btTransform PoseOfNode() const;

    btDynamicsWorld& mWorld;
    Handle<SceneNode> mNode;
    Handle<RigidBody> mBody;
    std::vector<Part> mParts;
    /// From the node to the centre of mass, along the node's axes.
    Vector3 mCenter;
    std::uint32_t mTransformVersion;

    std::unique_ptr<btTriangleMesh> mTriangles;
    std::vector<std::unique_ptr<btCollisionShape>> mShapes;
    btCompoundShape mCompound;
    std::unique_ptr<btRigidBody> mBullet;
};

}  // namespace fw
