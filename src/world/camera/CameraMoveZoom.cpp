/*
 * Turns touches into a destination for the camera and lets the node glide there. In a frame,
 * Update first reads the touches, which pan or dolly mDestPosition, and then Glide takes the node
 * part of the way. Ground points come from casting the camera's rays either from its present
 * position or from the destination, which works because nothing here turns the camera. The public
 * moves change the same destination, and Pause stops both the touches and the glide but not those
 * moves.
 */
#include "world/camera/CameraMoveZoom.h"

#include "core/utils/Geometry.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

/// Positions nearer than this are the same.
constexpr float kTolerance = 1e-5f;

bool IsOver(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

// Pairs vertex i with the one before it. Adding the size before subtracting 1 keeps the unsigned
// index from wrapping, so with four vertices i = 0 pairs with vertex 3 and closes the outline. An
// empty outline returns the point itself, which LimitMoving turns into no shift.
Vector2 NearestOnOutline(const std::vector<Vector2>& outline, const Vector2& point) {
    Vector2 nearest = point;
    float least = kInfinity;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vector2 candidate;
        float distance = 0;
        const Vector2& before = outline[(i + outline.size() - 1) % outline.size()];
        ToolUtils::ClosestPointOnLine(outline[i], before, point, candidate, distance);
        if (distance < least) {
            least = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace

// Only the destination is clamped, so a camera placed too near or too far glides into range
// instead of jumping.
void CameraMoveZoom::Start() {
    mDestPosition = ClampCameraDis(Node()->Position());
}

void CameraMoveZoom::Update() {
    if (mPause) return;
    ProcessTouches();
    Glide();
}

// Borrows the obstacle flag, which ProcessTouches clears once no finger is down, so a finger held
// through the pause cannot pan with an outdated mLastScreenPos. Without needSavePos, a glide that
// the pause interrupted goes on.
void CameraMoveZoom::Play(bool needSavePos) {
    mIsObstacleTouched = true;
    mPause = false;
    if (needSavePos) SavePosition();
}

void CameraMoveZoom::SavePosition() {
    mDestPosition = Node()->Position();
}

void CameraMoveZoom::FixPositionToDest() {
    Node()->SetPosition(mDestPosition);
}

// The difference in height counts too: a target 2 units above the ground raises the destination by
// 2. LimitMoving comes last, so the region wins over the anchor.
void CameraMoveZoom::MoveToTarget(const Vector3& target, const Vector2& anchor) {
    mDestPosition += target - GroundAhead(ToScreen(anchor));
    LimitMoving();
}

void CameraMoveZoom::LimitTargetInViewPortRegion(const Vector3& target, const Vector2& minViewport,
                                                 const Vector2& maxViewport) {
    // The target may stand above the ground, so its line of sight is prolonged to the ground point
    // behind it, which a level shift can then bring to the wanted place on the screen.
    const Ray sight{mDestPosition, Normalized(target - mDestPosition)};
    const Vector3 behindTarget = sight.PointAt(ToolUtils::DistanceToPlane(sight, Ground()));
    // Seen from the destination, a point shows where the point shifted back shows from here.
    const Vector2 shown(View().WorldToViewport(behindTarget + Node()->Position() - mDestPosition));
    // With a box from 0.2 to 0.8, a point shown at x = 0.9 is allowed at 0.8, and the destination
    // moves by the ground between those two places. A point inside the box is left alone.
    const Vector2 allowed = glm::clamp(shown, minViewport, maxViewport);
    if (glm::distance(shown, allowed) >= kTolerance) {
        mDestPosition += behindTarget - GroundAhead(ToScreen(allowed));
    }
    LimitMoving();
}

// Starts from the present position, so what is left of a glide is dropped. With 30 units to the
// ground and a distance of 20, the destination lies 10 ahead.
void CameraMoveZoom::SetCameraDisToGround(float distance) {
    const Ray sight{Node()->Position(), Node()->Forward()};
    mDestPosition = sight.PointAt(ToolUtils::DistanceToPlane(sight, Ground()) -
                                  Clamp(distance, MinCameraDis, MaxCameraDis));
}

void CameraMoveZoom::ProcessTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    if (mIsObstacleTouched) {
        // An empty list passes as well, so the block ends even if the frame in which the fingers
        // lifted was not seen here.
        if (!std::all_of(touches.begin(), touches.end(), IsOver)) return;
        mIsObstacleTouched = false;
    } else if (!touches.empty() && BeginsOnObstacle(touches[0])) {
        mIsObstacleTouched = true;
        return;
    }

    if (touches.size() == 2) {
        ProcessPinch(touches[0], touches[1]);
    } else if (touches.size() == 1) {
        if (touches[0].Phase == TouchPhase::Moved) Pan(touches[0].Position);
        if (touches[0].Phase == TouchPhase::Began) OnSingleTouchBegin(touches[0].Position);
    }
}

bool CameraMoveZoom::BeginsOnObstacle(const Touch& touch) const {
    if (touch.Phase != TouchPhase::Began) return false;
    if (IsUiObstacle && TouchDispatcher::InterfaceNodeAt(touch.Position)) return true;
    return Physics::Raycast(View().RayThrough(touch.Position), {.Layers = ObstacleLayer}).has_value();
}

void CameraMoveZoom::ProcessPinch(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.Phase == phase || second.Phase == phase; };
    const Rect view = View().PixelRect();
    // Scaling each axis by the view makes the zoom independent of resolution: on a view of 1000 by
    // 500, fingers 200 pixels apart across and 0 down give 0.2.
    const float distance = glm::length((first.Position - second.Position) / Vector2(view.width, view.height));

    // The order matters. A lifted finger comes first, because the other may be moving in the same
    // frame, and a new finger comes before movement, so that Zoom finds a starting distance.
    if (IsOver(first) || IsOver(second)) {
        OnDoubleTouchEnd((IsOver(first) ? second : first).Position);
    } else if (either(TouchPhase::Began)) {
        OnDoubleTouchBegin((first.Position + second.Position) / 2.0f, distance);
    } else if (either(TouchPhase::Moved)) {
        Zoom(distance);
    }
}

void CameraMoveZoom::OnDoubleTouchBegin(const Vector2& center, float fingerDistance) {
    mLastScreenPos = center;
    mLastHitGroundPos = GroundUnder(center, Node()->Position()).value_or(kZero);
    m2PointDistance = fingerDistance;
}

void CameraMoveZoom::Pan(const Vector2& screenPoint) {
    if (!CanMove) return;
    // Both points are seen from the same eye, so their difference is the finger's travel on the
    // ground. If either misses, mLastScreenPos stays, and the next hit makes up for the whole
    // travel.
    const auto from = GroundUnder(mLastScreenPos, Node()->Position());
    const auto to = GroundUnder(screenPoint, Node()->Position());
    if (!from || !to) return;
    mDestPosition += (*to - *from) * MoveRatio;
    mLastScreenPos = screenPoint;
    LimitMoving();
}

void CameraMoveZoom::Zoom(float fingerDistance) {
    if (!CanZoom) return;
    // With a ratio of 10, a spread from 0.2 to 0.5 dollies 3 units forward. The clamp follows, and
    // the correction after it is level, so it leaves the distance to the ground as clamped.
    const float dolly = ZoomInRatio * (fingerDistance - m2PointDistance);
    mDestPosition = ClampCameraDis(mDestPosition + Node()->Forward() * dolly);
    // Fingers on the sky hold no ground in place.
    if (const auto held = GroundUnder(mLastScreenPos, mDestPosition))
        mDestPosition += mLastHitGroundPos - *held;
    m2PointDistance = fingerDistance;
}

void CameraMoveZoom::Glide() {
    const Vector3 position = Node()->Position();
    if (glm::distance(position, mDestPosition) <= kTolerance) return;
    // Covers a share of what is left, so the camera slows as it nears: 0.02 s at a smoothness of 5
    // moves it a tenth of the remaining way.
    const float share = MoveSmoothness > 0 ? Time::Delta() * MoveSmoothness : 1;
    Node()->SetPosition(Lerp(position, mDestPosition, share));
}

// Tests the ground in the middle of the view as the destination will see it. In a square from 0 to
// 10, a middle at x = 13, z = 5 has (10, 5) as its nearest edge point, so the destination moves by
// -3 in x.
void CameraMoveZoom::LimitMoving() {
    const Vector3 middle = GroundAhead(ToScreen(Vector2(0.5f)));
    const Vector2 flat(middle.x, middle.z);
    if (ToolUtils::IsPointInPoly(flat, GroundRegionPolys)) return;
    const Vector2 shift = NearestOnOutline(GroundRegionPolys, flat) - flat;
    mDestPosition += Vector3(shift.x, 0, shift.y);
}

Vector3 CameraMoveZoom::ClampCameraDis(const Vector3& position) const {
    const Ray sight{position, Node()->Forward()};
    // At or below the ground the distance is not positive, which backs the camera up to the least.
    const float distance = ToolUtils::DistanceToPlane(sight, Ground());
    // A positive result moves forward: 60 units with a maximum of 50 gives 10 ahead, and 4 units
    // with a minimum of 10 gives 6 back.
    return sight.PointAt(distance - Clamp(distance, MinCameraDis, MaxCameraDis));
}

Camera& CameraMoveZoom::View() const {
    return *Node()->Get<Camera>();
}

Plane CameraMoveZoom::Ground() const {
    return Plane::Through({0, GroundHeight, 0}, kUp);
}

Vector2 CameraMoveZoom::ToScreen(const Vector2& viewportPoint) const {
    return Vector2(View().ViewportToScreen(Vector3(viewportPoint, 0)));
}

std::optional<Vector3> CameraMoveZoom::GroundUnder(const Vector2& screenPoint, const Vector3& eye) const {
    Ray ray = View().RayThrough(screenPoint);
    // The camera casts from where it is now. Moving only the origin gives the ray it would cast
    // from `eye`, as long as its rotation is the same there.
    ray.Origin += eye - Node()->Position();
    const auto distance = Ground().Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

Vector3 CameraMoveZoom::GroundAhead(const Vector2& screenPoint) const {
    return GroundUnder(screenPoint, mDestPosition).value_or(kZero);
}

}  // namespace fw
