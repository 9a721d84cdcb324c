#pragma once

#include "engine/ui/UiElement.h"

namespace fw {

/// A layer of widgets: those on and below its node, down to the next panel. Panels are drawn whole, in the
/// order of their depths, but never behind a panel that they hang under (the UI root aside).
class Panel : public UiElement {
public:
    /// Nothing shows or takes a touch outside the window, which is in the node's own units.
    void ClipTo(const Vector2& size, const Vector2& center = {});
    bool IsClipping() const { return mClipping; }
    Rect Window() const;
    float Width() const { return mSize.x; }
    float Height() const { return mSize.y; }

    /// Added to the window's centre. A scroll view keeps its window still with it while the node moves.
    Vector2 WindowOffset;

private:
    bool mClipping = false;
    Vector2 mSize;
    Vector2 mCenter;
};

}  // namespace fw
