/*
 * Pulls a body back towards its rest place with one impulse a step and gives the connected body
 * the opposite one. The first step after a connection only measures the rest place, and later
 * steps compare against it.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

// Zero makes the world, or a body that is not free, count as infinitely heavy.
float InverseMassOf(const RigidBody* body) {
    return body && body->IsFree() ? 1 / body->Mass() : 0;
}

}  // namespace

void SpringJoint::SetConnectedBody(RigidBody* body) {
    mConnected = body;
    // Tells a joint meant for the world from one whose connected body is gone, which does nothing.
    mHoldsWorld = !body;
    mHasRestPlace = false;
}

void SpringJoint::PhysicsUpdate() {
    RigidBody* body = Node()->Get<RigidBody>();
    RigidBody* other = mConnected;
    if (!body || (!mHoldsWorld && (!other || !other->IsRunning()))) return;

    const Vector3 place = Node()->Position() - (other ? other->Node()->Position() : kZero);
    const Quaternion rotation = other ? other->Node()->Rotation() : kNoRotation;
    if (!std::exchange(mHasRestPlace, true)) {
        mRestPlace = place;
        mRestRotation = rotation;
    }
    const Quaternion swing =
        other && other->IsKinematic() ? rotation * glm::conjugate(mRestRotation) : kNoRotation;
    const Vector3 away = place - swing * mRestPlace;
    const float distance = glm::length(away);
    // With limits 1 and 3, distance 5 gives 2, distance 2 gives 0, and 0.5 gives -0.5, which
    // pushes outwards.
    const float excess = distance - Clamp(distance, MinDistance, std::max(MinDistance, MaxDistance));
    if (excess == 0) return;

    // Solved for the end of the step, which keeps even the stiffest spring from blowing up.
    const float seconds = Time::Delta();
    const float resistance = Damper + Spring * seconds;
    const Vector3 velocity = body->Velocity() - (other ? other->Velocity() : kZero);
    // Spring 10, no damper, stretch 1, mass 1 at rest and a step of 0.1 s against the world give
    // -1 / 1.1, about -0.91.
    const Vector3 impulse = -(Normalized(away) * excess * Spring + velocity * resistance) * seconds /
                            (1 + (InverseMassOf(body) + InverseMassOf(other)) * resistance * seconds);
    body->AddForce(impulse, ForceMode::Impulse);
    if (other) other->AddForce(-impulse, ForceMode::Impulse);
}

}  // namespace fw
