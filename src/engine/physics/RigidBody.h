#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fw {

enum class ForceMode {
    Force,           ///< Acts for the next physics step.
    Acceleration,    ///< Likewise, whatever the mass.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< Likewise, whatever the mass.
};

/// The world axes along and about which a body may not move; join them with `|`.
enum FrozenAxes : unsigned {
    kFreezeNothing = 0,
    kFreezeMoveX = 1,
    kFreezeMoveY = 2,
    kFreezeMoveZ = 4,
    kFreezeTurnX = 8,
    kFreezeTurnY = 16,
    kFreezeTurnZ = 32,
    kFreezeMoving = kFreezeMoveX | kFreezeMoveY | kFreezeMoveZ,
    kFreezeTurning = kFreezeTurnX | kFreezeTurnY | kFreezeTurnZ,
    kFreezeAll = kFreezeMoving | kFreezeTurning,
};

/// Moves its node by forces and contacts, with the shape of the colliders on and below it. Setting the
/// node's transform puts the body there.
class RigidBody : public Component {
public:
    /// The bodies that are enabled and on active nodes, in the order in which they became so.
    static const std::vector<RigidBody*>& AllRunning();

    /// The running colliders that belong to it, triggers included.
    std::vector<Collider*> Colliders() const;
    /// Whether forces can move it: neither kinematic nor wholly frozen.
    bool IsFree() const { return !mKinematic && mFrozen != kFreezeAll; }

    float Mass() const { return mMass; }
    void SetMass(float mass);
    /// The share of its velocity that the body loses in a second, taken step by step.
    float Drag() const { return mDrag; }
    void SetDrag(float drag) { mDrag = drag; }
    float AngularDrag() const { return mAngularDrag; }
    void SetAngularDrag(float drag) { mAngularDrag = drag; }
    bool UsesGravity() const { return mUsesGravity; }
    void SetUsesGravity(bool uses);
    /// A kinematic body is moved by its transform alone. It pushes other bodies and reports contacts.
    bool IsKinematic() const { return mKinematic; }
    void SetKinematic(bool kinematic);
    void SetFrozen(unsigned axes);

    const Vector3& Velocity() const { return mVelocity; }
    void SetVelocity(const Vector3& velocity);
    /// In radians a second, about the world's axes.
    const Vector3& AngularVelocity() const { return mAngularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);
    /// In world space.
    Vector3 CenterOfMass() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Pushing off the centre of mass also turns the body.
    void AddForceAt(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    /// A body that has come to rest is left out of the simulation until something disturbs it. It reports
    /// contacts all the same.
    void Wake() { mDisturbed = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletBody;

    float mMass = 1;
    float mDrag = 0;
    float mAngularDrag = 0.05f;
    bool mUsesGravity = true;
    bool mKinematic = false;
    unsigned mFrozen = kFreezeNothing;
    Vector3 mVelocity;
    Vector3 mAngularVelocity;
    /// What the forces of the coming step add to the velocity and to the angular momentum.
    Vector3 mPendingVelocity;
    Vector3 mPendingSpin;
    bool mDisturbed = true;
};

}  // namespace fw
