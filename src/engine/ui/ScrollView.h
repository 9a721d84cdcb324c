#pragma once

#include <optional>

#include "engine/ui/Panel.h"

namespace fw {

/// Scrolls the widgets below its node through the window of the clipping panel on that node. The node itself
/// moves while the window stays, so its local position tells how far it has scrolled. It runs in real time.
class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Free };

    Movement Direction = Movement::Vertical;
    /// Room left around the content at both ends, in UI units.
    float Padding = 0;

    Panel* GetPanel() const;
    /// In the node's own space, with the padding.
    Bounds ContentBounds() const;

    /// Stops, and shows the top or left end of the content.
    void ResetPosition();
    void MoveRelative(const Vector3& offset);
    /// Closes any gap between the content and the window's edge, at once or on a spring.
    void RestrictWithinBounds(bool instant);
    /// Glides to a local position; see SpringStep for the strength. A press stops it.
    void SpringTo(const Vector3& localPosition, float strength);
    bool IsMoving() const;

    /// True takes hold of the current touch. False lets go, so that the view coasts and settles; further
    /// drags of that touch do nothing.
    void Press(bool down);
    /// Follows the current touch.
    void Drag();

private:
    struct Spring {
        Vector3 Target;
        float Strength = 0;
    };

    void LateUpdate() override;
    void Coast();
    /// 1 along the axes that scroll, else 0.
    Vector2 Axes() const;
    /// The move that would close the gaps, in the parent's units.
    Vector2 Correction(const Bounds& content) const;

    std::optional<Spring> mSpring;
    std::optional<int> mHeldBy;
    /// As it was at the last press or release, so that a moving view need not measure it every frame.
    Bounds mContent;
    /// In units a frame.
    Vector2 mVelocity;
    Vector2 mDraggedThisFrame;
};

/// The drag-scroll link: while enabled, it passes the touches on its node's collider to a scroll view.
class ScrollDragArea : public Component {
public:
    /// Empty stands for the nearest one above the node.
    Handle<ScrollView> View;

    void HandlePress(bool down) override;
    void HandleDrag(Vector2 delta) override;

protected:
    void OnDisable() override { HandlePress(false); }

private:
    Handle<ScrollView> mHeld;
};

}  // namespace fw
