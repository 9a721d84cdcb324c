#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {

/// Makes its node touchable: it owns one touch at a time, lifts at a press, follows a drag, springs back at
/// the release and raises an event at each of these moments. Under a UI root it moves in the plane of the
/// interface; elsewhere over the drag surfaces of GameLayers.h. A node without a collider gets one. While
/// disabled it swallows its touches.
class DragObject : public Component {
public:
    using EventTouchBegin = bool(DragObject* sender);
    using EventTouchEnd = EventTouchBegin;
    using EventMoveBegin = EventTouchBegin;
    using EventMoveEnd = EventTouchBegin;
    using EventGoBack = EventTouchBegin;
    using EventClick = EventTouchBegin;
    /// `delta` is in UI units.
    using EventMoving = bool(DragObject* sender, Vector2 delta);

    /// What the press effect adds to the local position, scale and Euler angles.
    Vector3 TouchEffectPositionBy{0, 20, 0};
    Vector3 TouchEffectScaleBy{0.1f, 0.1f, 0};
    Vector3 TouchEffectRotationBy{0, 0, 15};
    /// Seconds of the go-back; the press effect takes half.
    float EffectDuration = 0.3f;
    /// Added to the depth of its widgets from a press to the end of the next go-back.
    int TouchIncreaseZorder = 1;
    bool CanDragMove = true;
    bool NoTouchEffect = false;
    Ease TouchEffectEaseType = Ease::Linear;
    /// Drags move a target, which the node follows a moment later.
    bool IsSmoothMove = false;
    /// Free for the owner.
    int Tag = 0;
    Handle<SceneNode> TagGo;

    // Of several listeners the last one's result counts, and only where noted.

    Event<EventTouchBegin> OnTouchBegin;  ///< True: no press effect.
    Event<EventTouchEnd> OnTouchEnd;      ///< True: no go-back.
    Event<EventMoveBegin> OnMoveBegin;
    Event<EventMoveEnd> OnMoveEnd;
    Event<EventMoving> OnMoving;  ///< True: the node does not move in this step.
    Event<EventGoBack> OnGoBack;
    /// A release over the node's own collider, however far it was dragged.
    Event<EventClick> OnClick;

    /// Returns to the start transform; `isRemoveEf` drops the touch as well.
    void GoBack(bool isRemoveEf) { GoBack(EffectDuration, 0, isRemoveEf); }
    void GoBack(float duration, float delay, bool isRemoveEf);
    /// True while no go-back runs.
    bool IsGoback() const { return mIsGobackEnd; }

    /// Drops the touch, so that no more of it arrives here. Gives its id, or kNoTouch.
    int RemoveEventFocus();
    /// Takes over the current touch, or that of an id, as if it had begun here.
    void OccupyEventFocus();
    void OccupyEventFocus(int touchID);

    /// Slides by `offset`, fades out and destroys the node.
    void RemoveSelf(const Vector3& offset = kZero);

    // The local transform to go back to; each press saves it anew.

    void SaveCurrentTransform();
    void SetStartTransform(const Vector3& pos, const Quaternion& rotation, const Vector3& scale);
    const Vector3& StartPos() const { return mStartPos; }
    const Quaternion& StartRotation() const { return mStartRotation; }
    const Vector3& StartScale() const { return mStartScale; }
    void SetStartPos(const Vector3& pos) { mStartPos = pos; }
    void SetStartRotation(const Quaternion& rotation) { mStartRotation = rotation; }
    void SetStartScale(const Vector3& scale) { mStartScale = scale; }
    /// The target of a smooth move: a local position in the interface, a world position elsewhere.
    void SetRealPos(const Vector3& pos) { mRealPosition = pos; }

    /// Where the current touch meets any collider; zero when it meets none.
    Vector3 CalcHitPosInWorld() const;
    /// Where the current touch meets the nearest drag surface.
    std::optional<Vector3> CalculateTouchPointInWorld() const;
    /// How far the node moves for each unit that the touch point does: at most 1, and 0 off the surfaces.
    float CalcSceneNodeScaleFactorIn3D();
    void IncreaseZorder(SceneNode* node, bool isPositive) const;
    void DoTouchToolEffect();

    void HandlePress(bool down) override;
    void HandleDragStart() override;
    void HandleDrag(Vector2 delta) override;
    void HandleDragEnd() override;

protected:
    virtual void SuperAwake() {}
    virtual void OnNotityPress(bool isPressed);
    virtual void OnNotifyDragStart();
    virtual void OnNotifyDrag(Vector2 delta, bool is2D);
    virtual void OnNotifyDragEnd() { OnMoveEnd.Raise(this); }
    virtual void OnNotifyClick();
    virtual void OnNotifyGoBack() { OnGoBack.Raise(this); }

    bool Is2D() const;

private:
    void Awake() final;
    void OnEnable() final;
    bool OwnsCurrentTouch() const;
    /// Whether a drag message is for this node; it drops a touch that may not go on.
    bool KeepsDragging();
    /// Drops the touch of a disabled node, and sends the node home when it was held.
    void DropTouch();
    /// Ends a hold that no release will end.
    void Settle(float duration);
    void FinishTweens();
    void MeasureScaleFactor();
    void MoveBy(const Vector3& offset, bool is2D);
    void OnToolGoback();
    void RaiseZorder();
    /// Undoes the raise of every press since the last go-back ended.
    void LowerZorder();

    Vector3 mStartPos;
    Quaternion mStartRotation;
    Vector3 mStartScale{1};
    int mTouchID = kNoTouch;
    bool mIsGobackEnd = true;
    /// Presses whose depth raise no go-back has undone yet.
    int mRaisedPresses = 0;
    Vector3 mDrag3DObjectLastPosInWorld;
    float mScaleFactor = 0;
    Vector3 mRealPosition;
    Tween mSmoothing;
};

}  // namespace fw
