/*
 * Stores a clipping window and returns it as a rectangle: 100 by 40 around (0, 0) starts at (-50,
 * -20).
 */
#include "engine/ui/Panel.h"

namespace fw {

void Panel::ClipTo(const Vector2& size, const Vector2& center) {
    mClipping = true;
    mSize = size;
    mCenter = center;
}

Rect Panel::Window() const {
    const Vector2 corner = mCenter + WindowOffset - mSize * 0.5f;
    return {corner.x, corner.y, mSize.x, mSize.y};
}

}  // namespace fw
