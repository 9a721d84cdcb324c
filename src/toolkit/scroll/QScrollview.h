#pragma once

#include "engine/ui/TouchDispatcher.h"

namespace fw {

/// A scroll container in the world, seen by the main camera. Its items hang under the child "lsv__Grid",
/// which follows the finger on a spring. Lengths are in the node's own units.
class QScrollview : public Component {
public:
    using EventScrolling = void(QScrollview* sender, Vector2 delta);

    /// Every frame, with the grid's movement.
    Event<EventScrolling> OnScrolling;

    /// The rectangle that the items must cover, or stay in when they are too few; centred on the node.
    Vector2 ContainerSize{1};
    /// Follow rates a second, with the finger down and after its release.
    float Spring = 10;
    float AutoSpring = 3;
    /// The share of the last drag step that the release adds.
    float Inertia = 1;
    /// 0 locks an axis.
    Vector2 DragScale{1};

    /// Measures the items again.
    void Refresh();
    void Press(bool pressed);
    void Drag();
    void RemoveEventFocus();
    /// To the left and the right end.
    void MoveToTop() { mPullPoint.x = (mSubGridSize.x - ContainerSize.x) / 2; }
    void MoveToBottom() { mPullPoint.x = (ContainerSize.x - mSubGridSize.x) / 2; }
    Vector2 CalcHitLocalPosition(const Vector2& screenPos) const;

private:
    void Awake() override { Refresh(); }
    void Update() override;

    void FixedGrid();
    void ResetSubGridSize();
    void RestrictPullPointInContainerRect();
    Vector2 ItemsCenter() const;

    Handle<SceneNode> mSubGrid;
    /// The extent and the centre of the items' positions in the grid.
    Vector2 mSubGridSize;
    Vector2 mSubGridOffset;
    /// Where the items' centre is drawn to.
    Vector2 mPullPoint;
    int mTouchId = kNoTouch;
    Vector2 mLastPos;
    Vector2 mLastMoveDir;
    bool mIsAutoScroll = true;
};

/// Passes the touches on its node's collider to the container above it.
class QScrollviewDragItem : public Component {
public:
    Handle<QScrollview> ScrollView;

    void HandlePress(bool down) override;
    void HandleDrag(Vector2 delta) override;

private:
    void Start() override;
};

}  // namespace fw
