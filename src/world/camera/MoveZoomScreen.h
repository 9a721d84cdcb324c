#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace fw {

/// Touch control for the camera of a top-down scene: drag, fling and pinch, within an area that depends on
/// the zoom. The camera follows a pivot on the ground at an offset, and gestures change those two. Without
/// the pivot or a corner it logs once and does nothing.
class MoveZoomScreen : public Component {
public:
    /// The one that woke last.
    static inline Handle<MoveZoomScreen> Current;

    /// The pivot.
    Handle<SceneNode> Player;
    /// The corners of the area at the least and at the greatest height.
    Handle<SceneNode> MoveAbleBottomLeft;
    Handle<SceneNode> MoveAbleTopRight;
    Handle<SceneNode> MoveAbleBottomLeftWhenZoomToMaxY;
    Handle<SceneNode> MoveAbleTopRightWhenZoomToMaxY;
    /// A drag may overshoot the area by half of this on each side.
    float MoveAbleBufferDistance = 10;
    /// The limits of the camera's height in the world.
    float ZoomMinY = 5;
    float ZoomMaxY = 30;
    float ZoomSpeedTouch = 1;

    bool MoveEnabled() const { return m_isMoveEnabled; }
    void SetMoveEnabled(bool enabled);
    bool ZoomEnabled() const { return m_isZoomEnabled; }
    void SetZoomEnabled(bool enabled);

    void SetCameraPosition(const Vector3& position);
    void RefreshEdgeBounds() { UpdateEdgeBounds(); }
    /// Glides the middle of the view to that ground point, taking `speed` seconds a unit and at least one.
    void MoveScreenCenterTo(const Vector3& toPosWorld, float speed);
    /// Keeps the node on the line of sight: at the camera for 0, on the ground for 1.
    void FollowMe(SceneNode* node, float distancePercent);
    /// Zero when the ray misses the pivot's plane.
    Vector3 GetScreenHitPlanePos(const Vector2& screenPoint) const;

private:
    /// A corner of the screen, and the way out of the area from it in x and z.
    struct Corner {
        Vector2 Pixel;
        Vector2 Outwards;
    };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// The area for the camera's present height.
    void UpdateEdgeBounds();
    void MoveScreen();
    void BeginDrag(const Vector2& screenPoint);
    void Drag(const Vector2& screenPoint);
    void EndDrag(const Vector2& screenPoint);
    void ZoomScreen();

    /// Moves the pivot under that screen point, leaving the camera where it is.
    void PivotUnder(const Vector2& screenPoint);
    void FollowPivot();
    void GlidePivot(const Vector3& target, float seconds);
    void StopPlayerTween();
    void SpringBack(const Vector3& from);
    static std::array<Corner, 4> ScreenCorners();
    /// The move that brings the corner's ground point back into `area`.
    Vector3 Overshoot(const Corner& corner, const Bounds& area) const;
    bool ViewPortInMoveAbleEdge() const;

    bool mIsReady = false;
    Vector3 m_cameraPlayerOffset;
    Plane m_playerPlane;
    Bounds m_moveAbleNormalBounds;
    Bounds m_moveAbleBufferBounds;

    bool m_isTouchBegan = false;
    bool m_isTouchMoving = false;
    Vector2 m_touchBeganScreenPos;
    Vector3 m_touchBeganPlayerPos;
    double m_touchBeganTime = 0;
    /// The spring-back into the area: due in this frame, and under way.
    bool m_runTouchEndedTween = false;
    bool m_touchEndedTweenRunning = false;

    bool m_isZoomBegan = false;
    /// Pixels between the fingers.
    float m_zoomPrevDis = 0;
    /// A gesture or a glide is moving the pivot, and the camera follows within the area.
    bool m_isCameraDirty = false;
    bool m_isMoveEnabled = true;
    bool m_isZoomEnabled = true;

    Handle<SceneNode> m_followMeTransform;
    float m_followMeDistancePercent = 0;
};

}  // namespace fw
