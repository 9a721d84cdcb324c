#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {

/// Lets a finger pull the node's rigid body on a spring, so that it still swings and collides. The node needs
/// a collider as well.
class DragRigidBody : public Component {
public:
    using EventDragRigidBody = void(DragRigidBody* sender);

    Event<EventDragRigidBody> OnTouchBegin;
    Event<EventDragRigidBody> OnTouchEnd;
    /// With each move of the finger.
    Event<EventDragRigidBody> OnMoving;
    /// With each physics step that pulls.
    Event<EventDragRigidBody> OnDragging;

    // The body's settings while it is held.
    float Drag = 10;
    float AngularDrag = 3;
    bool UseGravity = false;
    /// Without friction or bounce, against jitter.
    bool IsOpenAntiShake = false;

    /// Pulls at the centre rather than at the touched point: that of the mass, or else the node's origin.
    bool IsCenter = true;
    bool IsMassCenter = true;
    float Spring = 1;
    ForceMode DragForceMode = ForceMode::Impulse;
    /// The share of the finger's movement that counts along each axis.
    Vector3 MoveScale{1};
    /// How much nearer the camera the body is carried.
    float ApproachDistance = 0;

    /// Damps the spin by AngularDamping a second while the body is this near its goal.
    bool OpenAngularLimit = false;
    float AngularLimitRadius = 0.1f;
    float AngularDamping = 15;

    /// The owner's to use.
    int Tag = 0;

    /// Gives up the touch without raising an event.
    void RemoveFoucs();

    void HandlePress(bool down) override;
    void HandleDrag(Vector2 delta) override;

private:
    void PhysicsUpdate() override;

    void Grab(const TouchRecord& touch);
    void LetGo();
    void SaveSettings();
    void Apply(float drag, float angularDrag, bool useGravity, const Ref<ContactMaterial>& material) const;
    /// Under the finger, at the depth at which the body is carried.
    Vector3 FingerPoint(const Camera& camera) const;

    // The body's own settings, which it gets back when it is let go.
    float mOldDrag = 0;
    float mOldAngularDrag = 0;
    bool mOldUseGravity = false;
    Ref<ContactMaterial> mOldPhysicMaterial;

    int mCurrentTouchID = kNoTouch;
    bool mIsDragging = false;
    Vector3 mForceAnchorLocal;
    Vector2 mCurScreenPos;
    Vector3 mTouchPointWorld;
    /// The carrying depth over that of the near clip plane.
    float mNearPlaneRatio = 1;
};

}  // namespace fw
