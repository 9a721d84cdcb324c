/*
 * Nodes store their transform relative to the parent and cache the world matrix and rotation. A
 * setter that changes something marks the node and all below it stale, and the cache is rebuilt
 * when next read. World setters convert to the parent's space and go through the local ones, so
 * staleness is handled in one place.
 */
#include "engine/scene/SceneNode.h"

#include <utility>

namespace fw {

void SceneNode::SetLocalPosition(const Vector3& position) {
    if (position == mLocalPosition) return;
    mLocalPosition = position;
    MarkStale();
}

void SceneNode::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == mLocalRotation) return;
    mLocalRotation = rotation;
    MarkStale();
}

void SceneNode::SetLocalScale(const Vector3& scale) {
    if (scale == mLocalScale) return;
    mLocalScale = scale;
    MarkStale();
}

void SceneNode::SetLocalTransform(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quaternion SceneNode::Rotation() const {
    if (mStale) RefreshWorld();
    return mWorldRotation;
}

Vector3 SceneNode::WorldScale() const {
    if (!mParent) return mLocalScale;
    const glm::mat3 parentAxes(mParent->WorldMatrix());
    const glm::mat3 local = glm::mat3_cast(mLocalRotation);
    const glm::mat3 world = glm::mat3_cast(mParent->Rotation() * mLocalRotation);
    Vector3 scale;
    // Measures each local axis, stretched by the parent, along its direction in the world. Under
    // an unrotated parent of scale (2, 1, 1), a child of scale 1 turned 90 degrees about z gets
    // (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = glm::dot(world[axis], parentAxes * local[axis]) * mLocalScale[axis];
    return scale;
}

void SceneNode::SetPosition(const Vector3& position) {
    SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

void SceneNode::SetRotation(const Quaternion& rotation) {
    // The conjugate undoes the parent's unit rotation, and normalizing keeps rounding from
    // building up over many turns.
    SetLocalRotation(glm::normalize(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation));
}

void SceneNode::TurnAboutSelf(const Vector3& degrees) {
    SetLocalRotation(glm::normalize(mLocalRotation * FromEuler(degrees)));
}

void SceneNode::LookAt(const Vector3& point, const Vector3& up) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vector3 SceneNode::ToLocal(const Vector3& worldPoint) const {
    // Ancestors are undone first, from the root down. With position 10 and scale 2, x = 16 in the
    // parent becomes (16 - 10) / 2 = 3.
    const Vector3 inParent = mParent ? mParent->ToLocal(worldPoint) : worldPoint;
    Vector3 local = glm::conjugate(mLocalRotation) * (inParent - mLocalPosition);
    // An axis scaled to 0 has no inverse and gives 0.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = mLocalScale[axis] != 0 ? local[axis] / mLocalScale[axis] : 0;
    return local;
}

void SceneNode::MarkStale() {
    // Below a stale node everything is stale already.
    if (std::exchange(mStale, true)) return;
    for (SceneNode* child : mChildren) child->MarkStale();
}

void SceneNode::RefreshWorld() const {
    mWorldMatrix = ComposeMatrix(mLocalPosition, mLocalRotation, mLocalScale);
    mWorldRotation = mLocalRotation;
    if (mParent) {
        mWorldMatrix = mParent->WorldMatrix() * mWorldMatrix;
        // Reads the parent's field directly, so it has to follow the WorldMatrix() call that
        // brings the parent up to date.
        mWorldRotation = mParent->mWorldRotation * mLocalRotation;
    }
    mStale = false;
    ++mTransformVersion;
}

}  // namespace fw
