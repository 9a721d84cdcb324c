/*
 * Pulls a rigid body after a finger with a spring force at an anchor on the body. A press ties the
 * body to one touch, swaps in the holding settings and records the anchor; moves only store the
 * screen position, and each physics step turns that into a force. Letting go puts the old settings
 * back.
 */
#include "toolkit/bodies/DragRigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

const Ref<ContactMaterial>& AntiShakeMaterial() {
    static const auto material = MakeRef<ContactMaterial>(ContactMaterial{.StaticFriction = 0,
                                                                          .SlidingFriction = 0,
                                                                          .Bounciness = 0,
                                                                          .FrictionCombine = Combine::Minimum,
                                                                          .BounceCombine = Combine::Minimum});
    return material;
}

}  // namespace

void DragRigidBody::HandlePress(bool down) {
    const TouchRecord* touch = TouchDispatcher::Current();
    // While one finger holds the body, presses and releases of other fingers are ignored.
    if (!touch || (mCurrentTouchID != kNoTouch && mCurrentTouchID != touch->Id)) return;
    if (down) {
        Grab(*touch);
        OnTouchBegin.Raise(this);
    } else {
        LetGo();
        OnTouchEnd.Raise(this);
    }
}

void DragRigidBody::HandleDrag(Vector2) {
    const TouchRecord* touch = TouchDispatcher::Current();
    if (!touch || touch->Id != mCurrentTouchID) return;
    mCurScreenPos = touch->Position;
    OnMoving.Raise(this);
}

void DragRigidBody::RemoveFoucs() {
    // The id must be handed over before LetGo resets it to kNoTouch.
    TouchDispatcher::DropCurrentOr(mCurrentTouchID);
    LetGo();
}

void DragRigidBody::Grab(const TouchRecord& touch) {
    const auto* body = Node()->Get<RigidBody>();
    const Camera* camera = Camera::Main();
    if (!body || !camera) return;
    mCurrentTouchID = touch.Id;
    mCurScreenPos = touch.Position;
    // Only the first grab of a hold saves; a second save would record the holding values as the
    // body's own.
    if (!std::exchange(mIsDragging, true)) {
        SaveSettings();
        Apply(Drag, AngularDrag, UseGravity, AntiShakeMaterial());
    }

    const Ray ray = camera->RayThrough(mCurScreenPos);
    const auto hit = Physics::Raycast(ray);
    if (!hit || hit->Node != Node()) return;
    const Vector3 anchor = !IsCenter ? hit->Point : IsMassCenter ? body->CenterOfMass() : Node()->Position();
    const Vector3 eye = camera->Node()->Position();
    const Vector3 carried = anchor + Normalized(eye - anchor) * ApproachDistance;
    // With the anchor 10 from the eye, ApproachDistance 2 and the ray starting 0.5 from the eye,
    // the body is carried at 8 and the ratio is 16.
    mNearPlaneRatio = glm::distance(eye, carried) / glm::distance(eye, ray.Origin);
    // Kept in local space so that the anchor moves and turns with the body.
    mForceAnchorLocal = Node()->ToLocal(anchor);
    mTouchPointWorld = FingerPoint(*camera);
}

void DragRigidBody::LetGo() {
    mCurrentTouchID = kNoTouch;
    // Restores once per hold, so a further call can't overwrite settings changed since.
    if (std::exchange(mIsDragging, false))
        Apply(mOldDrag, mOldAngularDrag, mOldUseGravity, mOldPhysicMaterial);
}

void DragRigidBody::SaveSettings() {
    const auto* body = Node()->Get<RigidBody>();
    const auto* collider = Node()->Get<Collider>();
    if (!body || !collider) return;
    mOldDrag = body->Drag();
    mOldAngularDrag = body->AngularDrag();
    mOldUseGravity = body->UsesGravity();
    mOldPhysicMaterial = collider->Material();
}

void DragRigidBody::Apply(float drag, float angularDrag, bool useGravity,
                          const Ref<ContactMaterial>& material) const {
    auto* body = Node()->Get<RigidBody>();
    auto* collider = Node()->Get<Collider>();
    if (!body || !collider) return;
    body->SetDrag(drag);
    body->SetAngularDrag(angularDrag);
    body->SetUsesGravity(useGravity);
    if (IsOpenAntiShake) collider->SetMaterial(material);
}

Vector3 DragRigidBody::FingerPoint(const Camera& camera) const {
    const Ray ray = camera.RayThrough(mCurScreenPos);
    const Vector3 eye = camera.Node()->Position();
    // The ray's start lies farther from the eye towards the screen's edges, and scaling that
    // distance keeps the depth even: at ratio 16, 0.5 gives 8 and 0.6 gives 9.6.
    return eye + ray.Direction * glm::distance(ray.Origin, eye) * mNearPlaneRatio;
}

void DragRigidBody::PhysicsUpdate() {
    auto* body = Node()->Get<RigidBody>();
    if (!mIsDragging || !body || !Camera::Main()) return;
    // Movement is scaled from where the grab began: a shift of (2, 4, 0) with MoveScale (1, 0.5,
    // 1) moves the goal by (2, 2, 0).
    const Vector3 target = mTouchPointWorld + (FingerPoint(*Camera::Main()) - mTouchPointWorld) * MoveScale;
    const Vector3 anchor = Node()->ToWorld(mForceAnchorLocal);
    // The factor of mass makes heavy and light bodies respond alike, and a force away from the
    // centre of mass also turns the body.
    body->AddForceAt((target - anchor) * Spring * body->Mass(), anchor, DragForceMode);
    if (OpenAngularLimit && glm::distance(target, anchor) < AngularLimitRadius) {
        // A damping of 15 over a step of 0.02 s leaves 0.7 of the spin. The clamp makes a long
        // step stop the spin rather than reverse it.
        body->SetAngularVelocity(body->AngularVelocity() * (1 - Clamp01(AngularDamping * Time::Delta())));
    }
    OnDragging.Raise(this);
}

}  // namespace fw
