/*
 * Positions nodes and sizes widgets from UiRoot's screen size, measuring places from the middle of
 * the screen.
 */
#include "engine/ui/ScreenAnchor.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/UiRoot.h"

namespace fw {

void ScreenAnchor::SetScreenSide(Side side) {
    mSide = side;
    if (IsEnabled()) Place();
}

void ScreenAnchor::SetOffset(const Vector2& offset) {
    mOffset = offset;
    if (IsEnabled()) Place();
}

void ScreenAnchor::LateUpdate() {
    if (mPlacedFor != UiRoot::ScreenSize()) Place();
}

void ScreenAnchor::Place() {
    mPlacedFor = UiRoot::ScreenSize();
    // On a 1000 by 600 screen, fractions of (1, 1) give (500, 300) plus the offset. The loop then
    // takes off the positions of the parents below the UI root.
    Vector2 place = (FractionOf(mSide) - 0.5f) * mPlacedFor + mOffset;
    for (const SceneNode* above = Node()->Parent(); above && !above->Get<UiRoot>(); above = above->Parent()) {
        place -= Vector2(above->LocalPosition());
    }
    Node()->SetLocalPosition({place, Node()->LocalPosition().z});
}

void ScreenFit::Resize() {
    Widget* widget = Node()->Get<Widget>();
    if (!widget) return;
    Vector2 size = UiRoot::ScreenSize();
    if (Fit == Mode::WidthOnly) size.y = widget->Height();
    if (Fit == Mode::Cover) {
        const Vector2 native = glm::max(widget->NativeSize(), Vector2(1));
        // The larger ratio leaves no gap: 100 by 50 on 400 by 300 takes 6, giving 600 by 300.
        size = native * std::max(size.x / native.x, size.y / native.y);
    }
    if (size != widget->Size()) widget->SetSize(size);
}

}  // namespace fw
