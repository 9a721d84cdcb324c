/*
 * Scrolls a grid of items by a spring. Touches never move the grid themselves: they shift
 * mPullPoint, and Update draws the centre of the items towards it every frame. One touch holds the
 * container at a time, known by its id, and its release adds inertia, brings the pull point back
 * into range and changes to the slower spring.
 */
#include "toolkit/scroll/QScrollview.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {

void QScrollview::Refresh() {
    FixedGrid();
    ResetSubGridSize();
}

void QScrollview::FixedGrid() {
    constexpr const char* kGridName = "lsv__Grid";
    mSubGrid = Node()->FindChild(kGridName);
    if (!mSubGrid) mSubGrid = SceneNode::Create(kGridName, Node());
}

void QScrollview::ResetSubGridSize() {
    Bounds items;
    // Only positions count, not the size of the items: items at x 0, 10 and 20 give a width of 20
    // and a centre of 10.
    for (const auto* item : mSubGrid->GetAllInChildren<QScrollviewDragItem>())
        items.Include(item->Node()->LocalPosition());
    mSubGridSize = items.Size();
    // With the pull point on the items' own centre, the spring leads the grid back to its local
    // origin.
    mPullPoint = mSubGridOffset = items.Center();
}

Vector2 QScrollview::ItemsCenter() const {
    return Vector2(mSubGrid->LocalPosition()) + mSubGridOffset;
}

void QScrollview::Update() {
    if (!mSubGrid) return;
    // At a rate of 10, a frame of 0.02 seconds covers a fifth of the remaining way. The clamp
    // makes a long frame end on the pull point and not beyond it.
    const Vector2 step =
        (mPullPoint - ItemsCenter()) * Clamp01(Time::Delta() * (mIsAutoScroll ? AutoSpring : Spring));
    mSubGrid->SetLocalPosition(mSubGrid->LocalPosition() + Vector3(step, 0));
    OnScrolling.Raise(this, step);
}

Vector2 QScrollview::CalcHitLocalPosition(const Vector2& screenPos) const {
    if (!Camera::Main()) return mLastPos;
    const Ray ray = Camera::Main()->RayThrough(screenPos);
    const auto distance = Plane::Through(Node()->Position(), Node()->Forward()).Raycast(ray);
    // A ray that misses the plane gives the last position again, so the drag step becomes zero and
    // the grid does not jump.
    return distance ? Vector2(Node()->ToLocal(ray.PointAt(*distance))) : mLastPos;
}

void QScrollview::Press(bool pressed) {
    const TouchRecord* touch = TouchDispatcher::Current();
    if (!touch || !mSubGrid) return;
    if (pressed && mTouchId == kNoTouch) {
        mTouchId = touch->Id;
        mLastPos = CalcHitLocalPosition(touch->Position);
        mIsAutoScroll = false;
        // A grid that is still gliding stops where the finger catches it.
        mPullPoint = ItemsCenter();
        mLastMoveDir = {};
    } else if (!pressed && mTouchId == touch->Id) {
        mPullPoint += mLastMoveDir * Inertia;
        // Drag does not limit the pull point, so content can be drawn past its edge while held;
        // the release leads it back.
        RestrictPullPointInContainerRect();
        mIsAutoScroll = true;
        mTouchId = kNoTouch;
    }
}

void QScrollview::Drag() {
    const TouchRecord* touch = TouchDispatcher::Current();
    if (!touch || touch->Id != mTouchId) return;
    const Vector2 position = CalcHitLocalPosition(touch->Position);
    mLastMoveDir = (position - mLastPos) * DragScale;
    mLastPos = position;
    mPullPoint += mLastMoveDir;
}

void QScrollview::RemoveEventFocus() {
    TouchDispatcher::DropCurrentOr(std::exchange(mTouchId, kNoTouch));
    RestrictPullPointInContainerRect();
}

void QScrollview::RestrictPullPointInContainerRect() {
    // Wide content may move until an edge would be uncovered, narrow content until it would stick out.
    const Vector2 leeway = glm::abs(mSubGridSize - ContainerSize) / 2.0f;
    mPullPoint = glm::clamp(mPullPoint, -leeway, leeway);
}

void QScrollviewDragItem::Start() {
    if (Node()->Parent()) ScrollView = Node()->Parent()->GetInParents<QScrollview>();
}

void QScrollviewDragItem::HandlePress(bool down) {
    if (ScrollView) ScrollView->Press(down);
}

void QScrollviewDragItem::HandleDrag(Vector2) {
    if (ScrollView) ScrollView->Drag();
}

}  // namespace fw
