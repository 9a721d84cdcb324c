#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiElement.h"

namespace fw {

class BoxCollider;
class Canvas;

/// One of the nine places of a rectangle: a widget's pivot, or where on the screen an anchor sits.
enum class Side { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for BottomLeft to (1, 1) for TopRight.
Vector2 FractionOf(Side side);

/// A rectangle in its node's x-y plane. A plain one shows nothing and serves as a touch area or to fade a
/// group. It belongs to the nearest panel on or above its node, wherever that node is moved.
class Widget : public UiElement {
public:
    /// In the node's own units.
    const Vector2& Size() const { return mSize; }
    float Width() const { return mSize.x; }
    float Height() const { return mSize.y; }
    void SetSize(const Vector2& size);
    void SetWidth(float width) { SetSize({width, mSize.y}); }
    void SetHeight(float height) { SetSize({mSize.x, height}); }

    /// The point of the rectangle that lies on the node.
    Side Pivot() const { return mPivot; }
    void SetPivot(Side pivot);
    Rect LocalRect() const;

    /// Multiplies the picture. Its alpha is the widget's Alpha; only that reaches the widgets below.
    Color Tint() const { return mTint.WithAlpha(Alpha()); }
    void SetTint(const Color& color);

    /// The size of what it shows; its own size when it shows nothing.
    virtual Vector2 NativeSize() const { return mSize; }
    /// Makes it pixel-perfect.
    void UseNativeSize() { SetSize(NativeSize()); }

    /// Gives the node a flat box collider (or takes the one it has) that follows the widget's rectangle from
    /// now on, grown where that is smaller than `leastSize`.
    BoxCollider* AddFollowingCollider(const Vector2& leastSize = {});

    /// Around all that Paint draws.
    virtual Rect PaintedRect() const { return LocalRect(); }
    /// Only in frames that are drawn. The canvas already applies the alpha.
    virtual void Paint(Canvas& /*canvas*/) const {}

protected:
    Color OpaqueTint() const { return mTint.WithAlpha(1); }

private:
    void FitCollider();

    Vector2 mSize{100, 100};
    Side mPivot = Side::Center;
    Color mTint;
    Handle<Component> mCollider;
    Vector2 mLeastColliderSize;
};

/// The box around the enabled widgets on `node` and on the switched-on nodes below it, in the space of
/// `node`. A clipping panel below it counts as its window.
Bounds WidgetBounds(const SceneNode& node);

/// A flat box collider that follows the node's own widget or else fits, once, the widgets below it.
BoxCollider* AddWidgetCollider(SceneNode& node);

}  // namespace fw
