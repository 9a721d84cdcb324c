/*
 * Turns forces into changes of velocity and keeps the list of running bodies. Impulses change the
 * velocity at once, while lasting forces and every turning push gather in pending sums for the
 * coming step. A body that becomes kinematic or wholly frozen loses its speed and takes no push. A
 * change of mass, gravity, freezing or velocity wakes the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

// Keeps divisions by the mass finite when a caller asks for zero or less.
constexpr float kLeastMass = 1e-6f;

std::vector<RigidBody*> gRunning;

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

Vector3 VelocityChangeOf(const Vector3& force, ForceMode mode, float mass) {
    const bool countsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const float stepSeconds = Time::kFrame * Time::Scale();
    // With mass 2 and a step of 0.02 s, 10 gives 10 * 0.02 / 2 = 0.1 as a Force but 10 / 2 = 5 as
    // an Impulse.
    return force * (ActsAtOnce(mode) ? 1 : stepSeconds) / (countsMass ? mass : 1);
}

}  // namespace

const std::vector<RigidBody*>& RigidBody::AllRunning() {
    return gRunning;
}

void RigidBody::OnEnable() {
    gRunning.push_back(this);
}

void RigidBody::OnDisable() {
    std::erase(gRunning, this);
}

std::vector<Collider*> RigidBody::Colliders() const {
    std::vector<Collider*> colliders = Node()->GetAllInChildren<Collider>();
    std::erase_if(colliders, [&](const Collider* collider) {
        return !collider->IsRunning() || collider->Body() != this;
    });
    return colliders;
}

void RigidBody::SetMass(float mass) {
    mMass = std::max(mass, kLeastMass);
    Wake();
}

void RigidBody::SetUsesGravity(bool uses) {
    mUsesGravity = uses;
    Wake();
}

void RigidBody::SetKinematic(bool kinematic) {
    mKinematic = kinematic;
    // Goes through SetFrozen to stop a body that is no longer free.
    SetFrozen(mFrozen);
}

void RigidBody::SetFrozen(unsigned axes) {
    mFrozen = axes;
    // The pending sums go too, or they would set the body off once it is free again.
    if (!IsFree()) mVelocity = mAngularVelocity = mPendingVelocity = mPendingSpin = kZero;
    Wake();
}

void RigidBody::SetVelocity(const Vector3& velocity) {
    if (IsFree()) mVelocity = velocity;
    Wake();
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
    if (IsFree()) mAngularVelocity = velocity;
    Wake();
}

Vector3 RigidBody::CenterOfMass() const {
    // Each solid collider weighs as much as the box around it holds; flat ones a little.
    constexpr float kLeastVolume = 1e-9f;
    Vector3 moment;
    float total = 0;
    for (const Collider* collider : Colliders()) {
        if (collider->IsTrigger()) continue;
        const Bounds box = collider->LocalBounds();
        const Vector3 size = box.Size() * collider->Node()->WorldScale();
        const float volume = std::max(std::abs(size.x * size.y * size.z), kLeastVolume);
        // Volumes 1 and 3 at offsets 0 and 4 from the node give 12 / 4 = 3.
        moment += (collider->Node()->ToWorld(box.Center()) - Node()->Position()) * volume;
        total += volume;
    }
    return Node()->Position() + (total > 0 ? moment / total : kZero);
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    if (!IsFree()) return;
    (ActsAtOnce(mode) ? mVelocity : mPendingVelocity) += VelocityChangeOf(force, mode, mMass);
    Wake();
}

void RigidBody::AddForceAt(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (!IsFree()) return;
    AddForce(force, mode);
    // Multiplied by the mass again, the change is an impulse in every mode, as angular momentum
    // needs.
    mPendingSpin += glm::cross(worldPoint - CenterOfMass(), VelocityChangeOf(force, mode, mMass) * mMass);
}

}  // namespace fw
