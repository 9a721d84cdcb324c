/*
 * Mirrors a node and its solid colliders as one Bullet rigid body. The constructor records each
 * collider as a Part and adds its shape to a compound whose origin is the centre of mass; Matches
 * later compares those records with the colliders to tell whether the body is out of date. Around
 * a physics step, BeforeStep writes the RigidBody's values into Bullet and AfterStep brings
 * velocities and pose back. FollowNode carries transforms the other way, and the stored transform
 * version tells the two directions apart.
 */
#include "engine/physics/BulletBody.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// No shape is thinner than twice this.
constexpr float kMargin = 0.005f;
/// Below these speeds, held for two seconds, a body is at rest.
constexpr float kRestingSpeed = 0.05f;
constexpr float kRestingSpin = 0.1f;

/// 1 for each of three axes that is free; `xFlag` is the flag of the first.
Vector3 FreeAxes(unsigned frozen, unsigned xFlag) {
    // The shift binds before the `&`, so the flags of the three axes must be neighbouring bits in
    // the order x, y, z.
    return {!(frozen & xFlag), !(frozen & xFlag << 1), !(frozen & xFlag << 2)};
}

// Recomputed poses differ by rounding, so exact equality would call for needless rebuilding.
// Between unit vectors the limit is about 0.3 degrees.
bool IsClose(const Vector3& first, const Vector3& second) {
    constexpr float kRounding = 0.005f;
    return glm::distance(first, second) < kRounding;
}

}  // namespace

BulletBody::BulletBody(btDynamicsWorld& world, SceneNode& node, RigidBody* body,
                       const std::vector<Collider*>& solids)
    : mWorld(world), mNode(&node), mBody(body), mTransformVersion(node.TransformVersion()) {
    if (body) mCenter = glm::conjugate(node.Rotation()) * (body->CenterOfMass() - node.Position());
    // Needs mCenter, as shapes are placed relative to it. A collider without a shape still gets
    // its Part, so that Matches compares lists of equal length.
    for (Collider* collider : solids) AddShape(*collider, mParts.emplace_back(Describe(*collider)));

    // A mass of 0 makes the body static in Bullet. The inertia is left out here, as BeforeStep
    // sets it.
    btRigidBody::btRigidBodyConstructionInfo info(body ? body->Mass() : 0, nullptr, &mCompound);
    info.m_startWorldTransform = PoseOfNode();
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    mBullet = std::make_unique<btRigidBody>(info);
    // Bullet calls its contact-added callback only for objects with this flag.
    mBullet->setCollisionFlags(mBullet->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    mWorld.addRigidBody(mBullet.get());
    if (body) body->Wake();
}

BulletBody::~BulletBody() {
    // The world keeps a plain pointer to the body, so it has to let go before the members are
    // destroyed.
    mWorld.removeRigidBody(mBullet.get());
}

BulletBody::Part BulletBody::Describe(const Collider& collider) const {
    const SceneNode& node = *collider.Node();
    // Undoing the node's rotation keeps a Part unchanged while the node and its colliders move and
    // turn as one. Offsets remain in world units.
    const Quaternion unturn = glm::conjugate(mNode->Rotation());
    return {collider.Id(),
            collider.ShapeVersion(),
            node.Layer(),
            unturn * (node.Position() - mNode->Position()),
            unturn * node.Rotation(),
            node.WorldScale()};
}

bool BulletBody::Matches(const std::vector<Collider*>& solids) const {
    // Order and number of the colliders count too. Rotations are compared by where they take two
    // axes, which settles a turn and treats q and -q as equal.
    return std::ranges::equal(mParts, solids, [&](const Part& was, const Collider* collider) {
        const Part now = Describe(*collider);
        return was.Id == now.Id && was.ShapeVersion == now.ShapeVersion && was.Layer == now.Layer &&
               IsClose(was.Offset, now.Offset) && IsClose(was.Scale, now.Scale) &&
               IsClose(was.Rotation * kUp, now.Rotation * kUp) &&
               IsClose(was.Rotation * kRight, now.Rotation * kRight);
    });
}

std::unique_ptr<btCollisionShape> BulletBody::MakeMeshShape(const MeshCollider& collider,
                                                            const Vector3& scale) {
    const MeshData& data = collider.Mesh()->Data();
    const Vector3 center = collider.LocalBounds().Center();
    // Relative to the centre of the bounds, since AddShape places the child shape there.
    const auto pointAt = [&](std::size_t index) {
        return ToBullet((data.Positions[index] - center) * scale);
    };
    // Bullet's triangle mesh shape is meant for static objects, so a collider with a body gets the
    // convex hull of its points.
    if (collider.Body() || data.TriangleCount() == 0) {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(kMargin);
        // `false` puts off the bounds, which are then worked out once for all points.
        for (std::size_t i = 0; i < data.Positions.size(); ++i) hull->addPoint(pointAt(i), false);
        hull->recalcLocalAabb();
        return hull;
    }
    mTriangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3)
        mTriangles->addTriangle(pointAt(data.Indices[i]), pointAt(data.Indices[i + 1]),
                                pointAt(data.Indices[i + 2]));
    return std::make_unique<btBvhTriangleMeshShape>(mTriangles.get(), true);
}

void BulletBody::AddShape(Collider& collider, const Part& part) {
    const Bounds box = collider.LocalBounds();
    if (box.IsEmpty()) return;
    std::unique_ptr<btCollisionShape> shape;
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        shape = MakeMeshShape(*mesh, part.Scale);
    } else if (dynamic_cast<const BoxCollider*>(&collider)) {
        // Bullet takes half extents: a scaled size of 4 gives 2, and a flat side of 0 still gets
        // kMargin. The absolute value allows for mirrored scales.
        shape = std::make_unique<btBoxShape>(
            ToBullet(glm::max(glm::abs(box.Size() * part.Scale) / 2.0f, kMargin)));
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape = std::make_unique<btSphereShape>(std::max(sphere->WorldRadius(), kMargin));
    } else {
        const Vector3 size = collider.WorldBounds().Size();
        // Bullet's height leaves out the two round caps: a width of 1 and a height of 3 give
        // radius 0.5 and height 2.
        shape = std::make_unique<btCapsuleShape>(size.x / 2, size.y - size.x);
    }
    shape->setUserPointer(&collider);
    const Vector3 center = part.Offset + part.Rotation * (box.Center() * part.Scale);
    // The compound's origin is the centre of mass, hence the subtraction: a centre at x = 2 with
    // mCenter at x = 0.5 goes to 1.5. The compound does not own the shape; mShapes does.
    mCompound.addChildShape(ToBullet(center - mCenter, part.Rotation), shape.get());
    mShapes.push_back(std::move(shape));
}

btTransform BulletBody::PoseOfNode() const {
    return ToBullet(mNode->Position() + mNode->Rotation() * mCenter, mNode->Rotation());
}

bool BulletBody::FollowNode() {
    if (std::exchange(mTransformVersion, mNode->TransformVersion()) == mNode->TransformVersion())
        return false;
    mBullet->setCenterOfMassTransform(PoseOfNode());
    // The broadphase keeps a box of its own, which would otherwise still lie at the old place.
    mWorld.updateSingleAabb(mBullet.get());
    return true;
}

// Only for a body, not an obstruction. While it sleeps, this returns early and pending changes
// wait until it is woken.
void BulletBody::BeforeStep(float seconds) {
    RigidBody& body = *mBody;
    if (std::exchange(body.mDisturbed, false)) Wake();
    if (!mBullet->isActive()) return;

    // Stands in when there are no shapes to work the inertia out from.
    btVector3 inertia = ToBullet(Vector3(body.mMass));
    if (!mShapes.empty()) mCompound.calculateLocalInertia(body.mMass, inertia);
    mBullet->setMassProps(body.mMass, inertia);
    // Has to come before the spin below, which reads the inverse inertia in world axes.
    mBullet->updateInertiaTensor();
    mBullet->setGravity(ToBullet(body.mUsesGravity ? Physics::kGravity : kZero));

    const Vector3 moves = FreeAxes(body.mFrozen, kFreezeMoveX);
    const Vector3 turns = FreeAxes(body.mFrozen, kFreezeTurnX);
    mBullet->setLinearFactor(ToBullet(moves));
    mBullet->setAngularFactor(ToBullet(turns));

    const Vector3 velocity = body.mVelocity + std::exchange(body.mPendingVelocity, kZero);
    // mPendingVelocity is added as it is, but mPendingSpin is an angular impulse and goes through
    // the inverse inertia. Both are emptied here, so they act once.
    const Vector3 spin =
        body.mAngularVelocity +
        FromBullet(mBullet->getInvInertiaTensorWorld() * ToBullet(std::exchange(body.mPendingSpin, kZero)));
    // Drag 2 over 0.02 seconds keeps 0.96 of the speed. The clamp makes extreme drag stop the body
    // instead of reversing it.
    mBullet->setLinearVelocity(ToBullet(velocity * moves * Clamp01(1 - body.mDrag * seconds)));
    mBullet->setAngularVelocity(ToBullet(spin * turns * Clamp01(1 - body.mAngularDrag * seconds)));
}

void BulletBody::AfterStep() {
    mBody->mVelocity = FromBullet(mBullet->getLinearVelocity());
    mBody->mAngularVelocity = FromBullet(mBullet->getAngularVelocity());
    // A sleeping body leaves the node's transform untouched, though its velocities have been
    // copied.
    if (!mBullet->isActive()) return;
    const btTransform& pose = mBullet->getWorldTransform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    mNode->SetRotation(rotation);
    // The reverse of PoseOfNode: Bullet's origin is the centre of mass, so its turned offset is
    // taken off again.
    mNode->SetPosition(FromBullet(pose.getOrigin()) - rotation * mCenter);
    // Remembers the version of this very write, or FollowNode would take it for a transform set by
    // hand.
    mTransformVersion = mNode->TransformVersion();
}

}  // namespace fw
