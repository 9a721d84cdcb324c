/*
 * Lays a widget's rectangle around its pivot, keeps a box collider on it, and measures the widgets
 * of a subtree. Every change of size or pivot ends in FitCollider, which does nothing until
 * AddFollowingCollider has set a box.
 */
#include "engine/ui/Widget.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Panel.h"

namespace fw {
namespace {

Bounds Flat(const Rect& area) {
    return {{area.Min(), 0}, {area.Max(), 0}};
}

void IncludeWidgets(const SceneNode& node, const Matrix4& placement, Bounds& bounds) {
    for (const Component* component : node.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component);
        if (widget && widget->IsEnabled()) bounds.Include(Flat(widget->LocalRect()).Transformed(placement));
    }
    for (const SceneNode* child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        // Built from local transforms only, leaving out that of the starting node, so the bounds
        // come out in that node's space.
        const Matrix4 below =
            placement * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        const Panel* panel = child->Get<Panel>();
        if (panel && panel->IsClipping()) {
            bounds.Include(Flat(panel->Window()).Transformed(below));
        } else {
            IncludeWidgets(*child, below, bounds);
        }
    }
}

}  // namespace

Vector2 FractionOf(Side side) {
    const int index = static_cast<int>(side);
    // Relies on the order of Side, three to a row from the top: Right is 5, so column 2 and row 1
    // give (1, 0.5).
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

void Widget::SetSize(const Vector2& size) {
    mSize = glm::max(size, Vector2(0));
    FitCollider();
}

void Widget::SetPivot(Side pivot) {
    mPivot = pivot;
    FitCollider();
}

Rect Widget::LocalRect() const {
    // A 100 by 40 widget with the pivot TopLeft gets the corner (0, -40) and hangs below its node,
    // to the right.
    const Vector2 corner = -FractionOf(mPivot) * mSize;
    return {corner.x, corner.y, mSize.x, mSize.y};
}

void Widget::SetTint(const Color& color) {
    mTint = color;
    SetAlpha(color.a);
}

BoxCollider* Widget::AddFollowingCollider(const Vector2& leastSize) {
    BoxCollider* box = Node()->GetOrAdd<BoxCollider>();
    mCollider = box;
    mLeastColliderSize = leastSize;
    FitCollider();
    return box;
}

void Widget::FitCollider() {
    auto* box = static_cast<BoxCollider*>(mCollider.Get());
    if (!box) return;
    box->SetCenter({LocalRect().Center(), 0});
    // Each axis is grown by itself: 30 by 100 with a least size of 50 by 50 gives 50 by 100,
    // around the same centre.
    box->SetSize({glm::max(mSize, mLeastColliderSize), 0});
}

Bounds WidgetBounds(const SceneNode& node) {
    Bounds bounds;
    IncludeWidgets(node, Matrix4(1), bounds);
    return bounds;
}

BoxCollider* AddWidgetCollider(SceneNode& node) {
    if (Widget* widget = node.Get<Widget>()) return widget->AddFollowingCollider();
    const Bounds bounds = WidgetBounds(node);
    BoxCollider* box = node.GetOrAdd<BoxCollider>();
    box->SetCenter(bounds.Center());
    box->SetSize({Vector2(bounds.Size()), 0});
    return box;
}

}  // namespace fw
