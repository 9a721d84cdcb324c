#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetGrid.h"

namespace fw {
namespace {

constexpr float kSettleStrength = 13;
/// The share of the finger's movement that counts beyond the content's end.
constexpr float kOverscrollGive = 0.4f;
/// The share of its speed that a coasting view keeps each frame, within its ends and beyond them.
constexpr float kCoastKeep = 0.94f;
constexpr float kBumpKeep = 0.55f;
/// How much the latest frame counts in the speed of a held view.
constexpr float kSpeedBlend = 0.4f;
/// In units a frame.
constexpr float kStopped = 0.3f;
/// A finger that has scrolled this many UI units clicks nothing.
constexpr float kScrollEndsClick = 20;

}  // namespace

Panel* ScrollView::GetPanel() const {
    return Node()->GetOrAdd<Panel>();
}

Bounds ScrollView::ContentBounds() const {
    Bounds content = WidgetBounds(*Node());
    content.Min -= Vector3(Axes() * Padding, 0);
    content.Max += Vector3(Axes() * Padding, 0);
    return content;
}

void ScrollView::ResetPosition() {
    mSpring.reset();
    mVelocity = {};
    const Bounds content = ContentBounds();
    if (content.IsEmpty()) return;
    const Rect window = GetPanel()->Window();
    const Vector2 gap(window.x - content.Min.x, window.Max().y - content.Max.y);
    MoveRelative({gap * Axes() * Vector2(Node()->LocalScale()), 0});
}

void ScrollView::MoveRelative(const Vector3& offset) {
    const Vector2 scale(Node()->LocalScale());
    if (scale.x == 0 || scale.y == 0) return;
    Node()->SetLocalPosition(Node()->LocalPosition() + offset);
    GetPanel()->WindowOffset -= Vector2(offset) / scale;
}

void ScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 correction(Correction(ContentBounds()), 0);
    if (correction == kZero) return;
    if (instant) {
        MoveRelative(correction);
    } else {
        SpringTo(Node()->LocalPosition() + correction, kSettleStrength);
    }
}

void ScrollView::SpringTo(const Vector3& localPosition, float strength) {
    if (mHeldBy) return;
    mSpring = {localPosition, strength};
    mVelocity = {};
}

bool ScrollView::IsMoving() const {
    return mSpring || mVelocity != Vector2(0);
}

void ScrollView::Press(bool down) {
    mContent = ContentBounds();
    if (down) {
        if (!IsEnabled()) return;
        mHeldBy = TouchDispatcher::CurrentId();
        mSpring.reset();
        mVelocity = mDraggedThisFrame = {};
    } else {
        mHeldBy.reset();
        if (!IsMoving()) RestrictWithinBounds(false);
    }
}

void ScrollView::Drag() {
    TouchRecord* touch = TouchDispatcher::Current();
    if (!touch || mHeldBy != touch->Id || !Node()->Parent()) return;
    const SceneNode& parent = *Node()->Parent();
    const auto now = TouchDispatcher::PointOn(parent, touch->Position);
    const auto before = TouchDispatcher::PointOn(parent, touch->Position - touch->Delta);
    if (!now || !before) return;

    Vector2 step = (*now - *before) * Axes();
    if (glm::dot(Correction(mContent), step) < 0) step *= kOverscrollGive;
    MoveRelative({step, 0});
    mDraggedThisFrame += step;
    if (glm::length(touch->TotalDelta * Axes()) * UiRoot::UnitsPerPixel() > kScrollEndsClick) {
        touch->CanClick = false;
    }
}

void ScrollView::LateUpdate() {
    // The node that was pressed may have been switched off, or have given the touch away, without a release.
    if (mHeldBy && !TouchDispatcher::Find(*mHeldBy)) Press(false);

    if (mHeldBy) {
        mVelocity = Mix(mVelocity, std::exchange(mDraggedThisFrame, {}), kSpeedBlend);
    } else if (mSpring) {
        const Vector3 next = SpringStep(Node()->LocalPosition(), mSpring->Target, mSpring->Strength);
        MoveRelative(next - Node()->LocalPosition());
        if (next == mSpring->Target) mSpring.reset();
    } else if (IsMoving()) {
        Coast();
    }
}

void ScrollView::Coast() {
    mVelocity *= Correction(mContent) == Vector2(0) ? kCoastKeep : kBumpKeep;
    MoveRelative({mVelocity, 0});
    if (glm::length(mVelocity) > kStopped) return;
    mVelocity = {};
    RestrictWithinBounds(false);
}

Vector2 ScrollView::Axes() const {
    return Vector2(Direction != Movement::Vertical, Direction != Movement::Horizontal);
}

Vector2 ScrollView::Correction(const Bounds& content) const {
    if (content.IsEmpty()) return {};
    const Rect window = GetPanel()->Window();
    const Vector2 low = window.Min() - Vector2(content.Min);
    const Vector2 high = window.Max() - Vector2(content.Max);
    // Content smaller than the window rests at the left and at the top.
    const Vector2 move(std::min(low.x, std::max(high.x, 0.0f)), std::max(high.y, std::min(low.y, 0.0f)));
    return move * Axes() * Vector2(Node()->LocalScale());
}

void ScrollDragArea::HandlePress(bool down) {
    if (mHeld) mHeld->Press(false);
    mHeld = nullptr;
    if (!down || !IsEnabled()) return;
    mHeld = View ? View.Get() : Node()->GetInParents<ScrollView>();
    if (mHeld) mHeld->Press(true);
}

void ScrollDragArea::HandleDrag(Vector2) {
    if (mHeld) mHeld->Drag();
}

}  // namespace fw
