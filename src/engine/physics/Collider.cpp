/*
 * Keeps the list of running colliders and caches the world bounds of each one. A change of shape
 * raises a version number, and WorldBounds compares that and the node's transform version with the
 * pair stored beside the cached box. The box is therefore recomputed on the next request, not at
 * the moment of the change.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

std::vector<Collider*> gRunning;

}  // namespace

const std::vector<Collider*>& Collider::AllRunning() {
    return gRunning;
}

void Collider::OnEnable() {
    gRunning.push_back(this);
}

void Collider::OnDisable() {
    std::erase(gRunning, this);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(mTrigger, trigger) != trigger) ShapeChanged();
}

// Whatever body the search returns decides: if it is not running the result is null, and no body
// higher up is tried.
RigidBody* Collider::Body() const {
    RigidBody* body = Node()->GetInParents<RigidBody>();
    return body && body->IsRunning() ? body : nullptr;
}

const Bounds& Collider::WorldBounds() const {
    const std::uint32_t transform = Node()->TransformVersion();
    const std::uint32_t shape = ShapeVersion();
    if (transform != mBounds.TransformVersion || shape != mBounds.ShapeVersion) {
        mBounds.Value = ComputeWorldBounds();
        mBounds.TransformVersion = transform;
        mBounds.ShapeVersion = shape;
    }
    return mBounds.Value;
}

Bounds Collider::ComputeWorldBounds() const {
    return LocalBounds().Transformed(Node()->WorldMatrix());
}

void BoxCollider::SetCenter(const Vector3& center) {
    if (std::exchange(mCenter, center) != center) ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    if (std::exchange(mSize, size) != size) ShapeChanged();
}

void SphereCollider::SetCenter(const Vector3& center) {
    if (std::exchange(mCenter, center) != center) ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(mRadius, radius) != radius) ShapeChanged();
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = glm::abs(Node()->WorldScale());
    return std::abs(mRadius) * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::ComputeWorldBounds() const {
    return Bounds::Around(Node()->ToWorld(mCenter), Vector3(2 * WorldRadius()));
}

void MeshCollider::SetMesh(Ref<fw::Mesh> mesh) {
    // The old mesh's version is added before the swap, or the sum could repeat and stale bounds
    // would stay. With an own count of 1 and a mesh at version 2 the sum is 3; swapping to a mesh
    // at version 1 would give 2 + 1 = 3 again, but with the 2 kept it gives 5.
    if (mMesh) mEarlierEdits += mMesh->Version();
    mMesh = std::move(mesh);
    ShapeChanged();
}

Bounds MeshCollider::LocalBounds() const {
    return mMesh ? mMesh->LocalBounds() : Bounds{};
}

std::uint32_t MeshCollider::ShapeVersion() const {
    return Collider::ShapeVersion() + mEarlierEdits + (mMesh ? mMesh->Version() : 0);
}

}  // namespace fw
