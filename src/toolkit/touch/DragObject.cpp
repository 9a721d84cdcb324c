/*
 * Lets one touch at a time lift, drag and release a node. HandlePress claims the touch, saves the
 * pose as home and raises the depth; the drag calls then pass only for that touch. A release sends
 * the node home unless OnTouchEnd reports it as handled. mTouchID tells which touch holds the
 * node, and mIsGobackEnd is false while it is on its way home, when it can't be dragged. The
 * OnNotify methods are the steps that subclasses extend.
 */
#include "toolkit/touch/DragObject.h"

#include "core/GameLayers.h"
#include "core/utils/HitTests.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace fw {
namespace {

constexpr float kSmoothingTime = 0.15f;

Vector2 TouchPosition() {
    const TouchRecord* touch = TouchDispatcher::Current();
    return touch ? touch->Position : TouchDispatcher::LastPosition();
}

/// What the touch meets in the world, nearest first.
std::vector<RayHit> HitsUnderTouch() {
    const Camera* camera = Camera::Main();
    return camera ? Physics::RaycastAll(camera->RayThrough(TouchPosition())) : std::vector<RayHit>();
}

}  // namespace

void DragObject::Awake() {
    if (!Node()->Get<Collider>()) {
        if (Is2D()) {
            AddWidgetCollider(*Node());
        } else {
            const auto* renderer = Node()->Get<MeshRenderer>();
            Node()->Add<MeshCollider>()->SetMesh(renderer ? renderer->SharedMesh() : nullptr);
        }
    }
    SuperAwake();
}

void DragObject::OnEnable() {
    // A hidden node does not hear its finger lift, and would stay lifted and deaf to all others.
    const TouchRecord* touch = TouchDispatcher::Find(mTouchID);
    if (mTouchID == kNoTouch || (touch && touch->Pressed == Node())) return;
    mTouchID = kNoTouch;
    Settle(0);
}

bool DragObject::Is2D() const {
    // Asked afresh each time, so a node moved between the interface and the world changes its way
    // of dragging with its parent.
    return Node()->Parent() && Node()->Parent()->IsInInterface();
}

bool DragObject::OwnsCurrentTouch() const {
    return mTouchID != kNoTouch && mTouchID == TouchDispatcher::CurrentId();
}

void DragObject::FinishTweens() {
    // Completing first puts the node at the end of its tweens; killing alone would leave it
    // halfway.
    Tweens::Complete(Node());
    Tweens::Kill(Node());
}

void DragObject::HandlePress(bool down) {
    if (!IsEnabled()) {
        DropTouch();
    } else if (down && mTouchID == kNoTouch) {
        mTouchID = TouchDispatcher::CurrentId();
        // The order matters. A go-back still under way is completed, so the pose saved next is
        // home and not a point along the way, and it is saved before OnNotityPress can start the
        // lift.
        FinishTweens();
        SaveCurrentTransform();
        RaiseZorder();
        OnNotityPress(true);
    } else if (!down && OwnsCurrentTouch()) {
        OnNotityPress(false);
        OnNotifyClick();
        // A go-back has cleared the id already. When a handler kept the node this is what frees
        // it, and without it the next press would be ignored.
        mTouchID = kNoTouch;
    }
}

void DragObject::OnNotityPress(bool isPressed) {
    if (isPressed) {
        MeasureScaleFactor();
        // A handler that returns true replaces the lift.
        if (!OnTouchBegin.Raise(this) && !NoTouchEffect) DoTouchToolEffect();
    } else if (!OnTouchEnd.Raise(this)) {
        if (!mIsGobackEnd) {
            // A handler already sends the node home; a second go-back would end the first one early.
            RemoveEventFocus();
            return;
        }
        // Without smoothing, an unfinished lift is completed before the node leaves. With it, the
        // node is cut loose where it is seen and does not leap to the finger first.
        if (!IsSmoothMove) Tweens::Complete(Node());
        Tweens::Kill(Node());
        GoBack(true);
    }
}

void DragObject::DropTouch() {
    // A node disabled while held would keep its lifted pose, and take it as home at the next press.
    const bool isHeld = mTouchID != kNoTouch && mIsGobackEnd;
    RemoveEventFocus();
    if (isHeld) Settle(EffectDuration);
}

void DragObject::Settle(float duration) {
    // A node that neither lifts nor follows the finger is placed by its owner: only its depth is undone.
    if (CanDragMove || !NoTouchEffect) {
        // Both callers have let go of the touch by now, so there is no focus left to remove.
        GoBack(duration, 0, false);
    } else {
        LowerZorder();
    }
}

void DragObject::OnNotifyClick() {
    const Camera* camera = Is2D() ? UiRoot::MainCamera() : Camera::Main();
    // The place of the release alone decides: a long drag that ends with the finger over the node
    // is a click as well.
    if (ToolUtils::IsScreenPointHitSceneNode(TouchPosition(), Node(), camera, true)) OnClick.Raise(this);
}

void DragObject::DoTouchToolEffect() {
    const float seconds = EffectDuration / 2;
    // The three run together and are relative to the current pose. Nothing here reverses them; the
    // way back is GoBack to the saved pose.
    for (const Tween& tween : {Tweens::MoveLocal(Node(), TouchEffectPositionBy, seconds),
                               Tweens::TurnLocal(Node(), TouchEffectRotationBy, seconds),
                               Tweens::Scale(Node(), TouchEffectScaleBy, seconds)}) {
        tween.SetRelative().SetEase(TouchEffectEaseType);
    }
}

void DragObject::RaiseZorder() {
    IncreaseZorder(Node(), true);
    // A node that a handler keeps stays raised, and the next press raises it again. With a step of
    // 100, two presses add 200, and LowerZorder takes off the same 200. TouchIncreaseZorder must
    // not change in between, as lowering subtracts its present value.
    ++mRaisedPresses;
}

void DragObject::LowerZorder() {
    for (; mRaisedPresses > 0; --mRaisedPresses) IncreaseZorder(Node(), false);
}

void DragObject::IncreaseZorder(SceneNode* node, bool isPositive) const {
    if (TouchIncreaseZorder == 0) return;
    WidgetToolsExtends::SetChildrenZOrder(node, isPositive ? TouchIncreaseZorder : -TouchIncreaseZorder);
}

void DragObject::HandleDragStart() {
    if (!OwnsCurrentTouch()) return;
    if (!IsEnabled()) {
        DropTouch();
    } else if (mIsGobackEnd) {
        // An unfinished lift would go on writing the position against the drag.
        FinishTweens();
        OnNotifyDragStart();
    }
}

void DragObject::OnNotifyDragStart() {
    // Measured again because the finger may have moved since the press; the first step would
    // otherwise include that way.
    MeasureScaleFactor();
    OnMoveBegin.Raise(this);
    // Where the node would be without the lag of smoothing. Local in the interface and world
    // otherwise, to match the tween that MoveBy picks.
    if (IsSmoothMove) mRealPosition = Is2D() ? Node()->LocalPosition() : Node()->Position();
}

bool DragObject::KeepsDragging() {
    if (!OwnsCurrentTouch()) return false;
    if (IsEnabled() && mIsGobackEnd) return true;
    // The node was disabled or sent home in mid-drag. The touch is given up here, so later moves
    // of the finger no longer reach it.
    DropTouch();
    return false;
}

void DragObject::HandleDrag(Vector2 delta) {
    if (KeepsDragging()) OnNotifyDrag(delta * UiRoot::UnitsPerPixel(), Is2D());
}

void DragObject::HandleDragEnd() {
    if (KeepsDragging()) OnNotifyDragEnd();
}

void DragObject::OnNotifyDrag(Vector2 delta, bool is2D) {
    // A handler that returns true takes over the movement for this step.
    if (OnMoving.Raise(this, delta) || !CanDragMove) return;
    if (is2D) {
        // In the interface the finger's delta moves the node directly. In the world the node
        // follows the point under the finger on the drag surface; off the surface it waits, and
        // the last point is kept, so the next hit makes up the whole way.
        MoveBy({delta, 0}, true);
    } else if (const auto point = CalculateTouchPointInWorld()) {
        MoveBy((*point - mDrag3DObjectLastPosInWorld) * mScaleFactor, false);
        mDrag3DObjectLastPosInWorld = *point;
    }
}

void DragObject::MoveBy(const Vector3& offset, bool is2D) {
    if (IsSmoothMove) {
        // Steps add up here and not on the node, which lags behind: two quick steps of 10 aim at
        // 20, even if the node has covered only 4 so far.
        mRealPosition += offset;
        mSmoothing.Kill();
        mSmoothing = (is2D ? Tweens::MoveLocal : Tweens::Move)(Node(), mRealPosition, kSmoothingTime);
    } else if (is2D) {
        Node()->SetLocalPosition(Node()->LocalPosition() + offset);
    } else {
        Node()->MoveInWorld(offset);
    }
}

Vector3 DragObject::CalcHitPosInWorld() const {
    const auto hits = HitsUnderTouch();
    // Takes whatever is nearest, the dragged node included, and gives the origin when nothing is
    // hit.
    return hits.empty() ? kZero : hits.front().Point;
}

std::optional<Vector3> DragObject::CalculateTouchPointInWorld() const {
    for (const RayHit& hit : HitsUnderTouch()) {
        const bool isSurface = hit.Node->Name() == kDragSurfaceName || hit.Node->Layer() == kDragSurfaceLayer;
        // The node can lie on the surface layer itself and would then chase a point on its own
        // body.
        if (isSurface && hit.Node != Node()) return hit.Point;
    }
    return std::nullopt;
}

float DragObject::CalcSceneNodeScaleFactorIn3D() {
    const auto point = CalculateTouchPointInWorld();
    mDrag3DObjectLastPosInWorld = point.value_or(kZero);
    // A factor of 0 holds the node still until the next measurement. Past this line the main
    // camera exists, since a point was found through it.
    if (!point) return 0;
    const Vector3 eye = Camera::Main()->Node()->Position();
    // A node nearer to the eye than the surface must move less to stay under the finger: at
    // distance 6, with the surface point at 10, a step of 1 on the surface moves it 0.6. Nodes
    // behind the surface are held to 1.
    return std::min(1.0f, glm::distance(Node()->Position(), eye) / glm::distance(*point, eye));
}

void DragObject::MeasureScaleFactor() {
    if (CanDragMove && !Is2D()) mScaleFactor = CalcSceneNodeScaleFactorIn3D();
}

void DragObject::GoBack(float duration, float delay, bool isRemoveEf) {
    FinishTweens();
    Tweens::MoveLocal(Node(), mStartPos, duration).SetDelay(delay);
    Tweens::RotateLocal(Node(), mStartRotation, duration).SetDelay(delay);
    // The three tweens have the same length and delay, so the end of this one stands for all.
    Tweens::Scale(Node(), mStartScale, duration).SetDelay(delay).SetOwner(this).OnComplete([this] {
        OnToolGoback();
    });
    // Must come after FinishTweens, since the end of an earlier go-back sets this to true.
    mIsGobackEnd = false;
    if (isRemoveEf) RemoveEventFocus();
}

void DragObject::OnToolGoback() {
    // The depth is lowered only on arrival, so the node stays in front on its way. The hook comes
    // last and finds the node ready to be dragged again.
    LowerZorder();
    mIsGobackEnd = true;
    OnNotifyGoBack();
}

int DragObject::RemoveEventFocus() {
    TouchDispatcher::DropCurrentOr(mTouchID);
    return std::exchange(mTouchID, kNoTouch);
}

void DragObject::OccupyEventFocus() {
    TouchRecord* touch = TouchDispatcher::Current();
    if (!touch) return;
    HandlePress(true);
    touch->HandTo(Node());
}

void DragObject::OccupyEventFocus(int touchID) {
    TouchRecord* touch = TouchDispatcher::Find(touchID);
    if (!touch) return;
    // The other overload and HandlePress ask the dispatcher for the current touch, so the one
    // found by id has to become it first.
    TouchDispatcher::SetCurrent(touch);
    OccupyEventFocus();
}

void DragObject::RemoveSelf(const Vector3& offset) {
    RemoveEventFocus();
    // The touch is released first, so a late press or drag finds nothing held and starts no
    // go-back against the tweens below. The node is destroyed after the same time as the fade
    // takes.
    SetEnabled(false);
    Tweens::MoveLocal(Node(), Node()->LocalPosition() + offset, EffectDuration).SetEase(Ease::Linear);
    WidgetToolsExtends::FadeOutChildren(Node(), EffectDuration, false, true);
    Node()->DestroyAfter(EffectDuration);
}

void DragObject::SaveCurrentTransform() {
    // The pose is local, so a node given another parent while held goes home to the same numbers
    // under the new one, unless SetStartTransform is called.
    SetStartTransform(Node()->LocalPosition(), Node()->LocalRotation(), Node()->LocalScale());
}

void DragObject::SetStartTransform(const Vector3& pos, const Quaternion& rotation, const Vector3& scale) {
    mStartPos = pos;
    mStartRotation = rotation;
    mStartScale = scale;
}

}  // namespace fw
