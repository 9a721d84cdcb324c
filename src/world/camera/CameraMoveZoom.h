#pragma once

#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace fw {

class Camera;
struct Touch;

/// Pans its node's camera over level ground with one finger and dollies it with two. Everything moves a
/// destination, towards which the camera glides. It reads the raw touches, so a drag that pans also reaches
/// whatever it was pressed on.
class CameraMoveZoom : public Component {
public:
    float GroundHeight = 0;
    /// -1 makes the ground follow the finger.
    float MoveRatio = -1;
    /// World units of dolly when two fingers spread by the size of the screen.
    float ZoomInRatio = 1;
    /// The rate of the glide, per second; 0 or less jumps.
    float MoveSmoothness = 1;
    /// From the camera to the ground, along its line of sight.
    float MinCameraDis = 10;
    float MaxCameraDis = 50;
    /// The outline, in x and z, within which a pan keeps the middle of the view.
    std::vector<Vector2> GroundRegionPolys;
    bool CanMove = true;
    bool CanZoom = true;
    /// A touch that begins on the interface, or on a collider of these layers, is no gesture.
    bool IsUiObstacle = true;
    LayerMask ObstacleLayer = 0;

    void Pause() { mPause = true; }
    /// Goes on, but ignores the fingers until all have been lifted.
    void Play(bool needSavePos);
    /// Makes the present position the destination.
    void SavePosition();
    void FixPositionToDest();

    // These move the destination.

    /// So that `target` shows at the viewport point `anchor`.
    void MoveToTarget(const Vector3& target, const Vector2& anchor = Vector2(0.5f));
    /// Just enough to bring `target` into that box of the viewport.
    void LimitTargetInViewPortRegion(const Vector3& target, const Vector2& minViewport,
                                     const Vector2& maxViewport);
    void LimitTargetInViewPortRegion(const Vector3& target, float minX, float minY, float maxX, float maxY) {
        LimitTargetInViewPortRegion(target, {minX, minY}, {maxX, maxY});
    }
    void SetCameraDisToGround(float distance);

private:
    void Start() override;
    void Update() override;

    void ProcessTouches();
    bool BeginsOnObstacle(const Touch& touch) const;
    void ProcessPinch(const Touch& first, const Touch& second);
    void OnSingleTouchBegin(const Vector2& screenPoint) { mLastScreenPos = screenPoint; }
    void OnDoubleTouchBegin(const Vector2& center, float fingerDistance);
    /// The finger that stays pans on without a jump.
    void OnDoubleTouchEnd(const Vector2& remaining) { mLastScreenPos = remaining; }
    void Pan(const Vector2& screenPoint);
    void Zoom(float fingerDistance);
    void Glide();
    void LimitMoving();
    Vector3 ClampCameraDis(const Vector3& position) const;

    Camera& View() const;
    Plane Ground() const;
    Vector2 ToScreen(const Vector2& viewportPoint) const;
    /// As seen from `eye`; nothing when the ray misses the ground.
    std::optional<Vector3> GroundUnder(const Vector2& screenPoint, const Vector3& eye) const;
    /// As seen from the destination; zero when the ray misses.
    Vector3 GroundAhead(const Vector2& screenPoint) const;

    Vector3 mDestPosition;
    /// The panning finger, or where a pinch's middle began.
    Vector2 mLastScreenPos;
    /// The ground that a pinch holds in place.
    Vector3 mLastHitGroundPos;
    float m2PointDistance = 0;
    bool mIsObstacleTouched = false;
    bool mPause = false;
};

}  // namespace fw
