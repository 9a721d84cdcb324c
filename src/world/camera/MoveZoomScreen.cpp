/*
 * Moves a camera by moving Player, a pivot on the ground, and then placing the camera at
 * m_cameraPlayerOffset from it. Update turns touches into a new pivot position or a new offset;
 * LateUpdate then lets the camera follow and pushes the pivot back where a corner of the screen
 * has left the area. A quick swipe ends in a glide and another drag in a spring-back. Both are
 * tweens on the pivot, so PivotUnder stops them before a gesture takes it over. m_isCameraDirty
 * and the two spring-back flags decide whether LateUpdate has work.
 */
#include "world/camera/MoveZoomScreen.h"

#include "core/utils/ScreenUnits.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

constexpr float kSlopSquaredDp = 9;
constexpr float kLongestFlingSeconds = 0.3f;
constexpr float kShortestFlingDp = 30;
/// A fling ends this many swipes from where it began.
constexpr float kFlingReach = 3;
/// Its time, as a multiple of what the swipe's own speed would take.
constexpr float kFlingSlowdown = 1.6f;
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kHeightPerDp = 0.1f;

Vector2 ScreenMiddle() {
    return Vector2(Screen::Width() / 2, Screen::Height() / 2);
}

}  // namespace

void MoveZoomScreen::Awake() {
    Current = this;
    mIsReady = Node()->Get<Camera>() && Player && MoveAbleBottomLeft && MoveAbleTopRight &&
               MoveAbleBottomLeftWhenZoomToMaxY && MoveAbleTopRightWhenZoomToMaxY;
    if (!mIsReady) {
        Log::Error("MoveZoomScreen on {} needs a camera, a pivot and four corners", Node()->Path());
        return;
    }
    m_cameraPlayerOffset = Node()->Position() - Player->Position();
    // The plane is fixed here at the pivot's starting height, and screen points are cast onto it
    // from then on.
    m_playerPlane = Plane::Through(Player->Position(), kUp);
    UpdateEdgeBounds();
}

void MoveZoomScreen::Update() {
    if (!mIsReady) return;
    if (m_isMoveEnabled) MoveScreen();
    if (m_isZoomEnabled) ZoomScreen();
    if (m_followMeTransform) {
        m_followMeTransform->SetPosition(
            Mix(Node()->Position(), GetScreenHitPlanePos(ScreenMiddle()), m_followMeDistancePercent));
    }
}

// A spring-back under way is only followed, since its target was corrected before it began.
// Otherwise the pivot is corrected here, against the wider buffer area during a drag and the
// normal area after it.
void MoveZoomScreen::LateUpdate() {
    if (!m_touchEndedTweenRunning && !m_isCameraDirty && !m_runTouchEndedTween) return;
    FollowPivot();
    if (m_touchEndedTweenRunning) return;

    const Vector3 uncorrected = Player->Position();
    for (const Corner& corner : ScreenCorners()) {
        Player->MoveInWorld(
            Overshoot(corner, m_isTouchMoving ? m_moveAbleBufferBounds : m_moveAbleNormalBounds));
        // The next corner must be measured from the corrected camera, or the same overshoot would
        // be made good twice.
        FollowPivot();
    }
    // The corrected place becomes the target of the spring-back, which starts again from the
    // uncorrected one.
    if (m_runTouchEndedTween) SpringBack(uncorrected);
}

// Drops a drag in progress without fling or spring-back. The finger must be pressed anew, because
// only a touch that begins can start a drag.
void MoveZoomScreen::SetMoveEnabled(bool enabled) {
    m_isMoveEnabled = enabled;
    m_isTouchBegan = m_isTouchMoving = false;
    if (!enabled) m_isCameraDirty = false;
}

void MoveZoomScreen::SetZoomEnabled(bool enabled) {
    m_isZoomEnabled = enabled;
    m_isZoomBegan = false;
    if (!enabled) m_isCameraDirty = false;
}

void MoveZoomScreen::SetCameraPosition(const Vector3& position) {
    Node()->SetPosition(position);
    UpdateEdgeBounds();
}

void MoveZoomScreen::UpdateEdgeBounds() {
    if (!mIsReady) return;
    const float range = ZoomMaxY - ZoomMinY;
    // With limits of 5 and 30, a height of 17.5 gives 0.5, the area halfway between the two sets
    // of corners. Equal limits would divide by zero and use the lower set.
    const float zoom = range == 0 ? 0 : (Node()->Position().y - ZoomMinY) / range;
    m_moveAbleNormalBounds = {
        Mix(MoveAbleBottomLeft->Position(), MoveAbleBottomLeftWhenZoomToMaxY->Position(), zoom),
        Mix(MoveAbleTopRight->Position(), MoveAbleTopRightWhenZoomToMaxY->Position(), zoom)};
    const Vector3 margin(MoveAbleBufferDistance / 2);
    m_moveAbleBufferBounds = {m_moveAbleNormalBounds.Min - margin, m_moveAbleNormalBounds.Max + margin};
}

void MoveZoomScreen::MoveScreenCenterTo(const Vector3& toPosWorld, float speed) {
    if (!mIsReady) return;
    const Vector3 target(toPosWorld.x, Player->Position().y, toPosWorld.z);
    // The pivot first goes under the middle of the screen, so that gliding it to the target takes
    // the middle there. At a speed of 0.05, 40 units take 2 s, while 10 units would take 0.5 s and
    // are given 1 s.
    PivotUnder(ScreenMiddle());
    GlidePivot(target, std::max(1.0f, glm::distance(Player->Position(), target) * speed));
}

void MoveZoomScreen::FollowMe(SceneNode* node, float distancePercent) {
    m_followMeTransform = node;
    m_followMeDistancePercent = distancePercent;
}

Vector3 MoveZoomScreen::GetScreenHitPlanePos(const Vector2& screenPoint) const {
    if (!mIsReady) return kZero;
    const Ray ray = Node()->Get<Camera>()->RayThrough(screenPoint);
    const auto distance = m_playerPlane.Raycast(ray);
    return distance ? ray.PointAt(*distance) : kZero;
}

// A second finger ends the drag without a fling. m_isTouchBegan stays set until no finger is left,
// so the one that remains after a pinch cannot start another drag.
void MoveZoomScreen::MoveScreen() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) m_isTouchBegan = false;
    if (touches.size() != 1) {
        m_isTouchMoving = false;
        return;
    }
    const Touch& touch = touches[0];
    const bool ended = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
    if (touch.Phase == TouchPhase::Began && !m_isTouchBegan) {
        if (!TouchDispatcher::InterfaceNodeAt(touch.Position)) BeginDrag(touch.Position);
    } else if (m_isTouchMoving && ended) {
        EndDrag(touch.Position);
    } else if (m_isTouchMoving) {
        Drag(touch.Position);
    }
}

void MoveZoomScreen::BeginDrag(const Vector2& screenPoint) {
    PivotUnder(screenPoint);
    m_touchBeganScreenPos = screenPoint;
    m_touchBeganPlayerPos = Player->Position();
    m_touchBeganTime = Time::Real();
    m_isTouchBegan = m_isTouchMoving = true;
}

// Works from the start of the drag rather than the last frame, so corrections by LateUpdate do not
// add up. Both screen points are cast from the present camera, which makes their difference
// independent of how far it has moved: hits at x = 4 now and x = 1 for the start put the pivot 3
// below its starting x.
void MoveZoomScreen::Drag(const Vector2& screenPoint) {
    const Vector2 moved = screenPoint - m_touchBeganScreenPos;
    if (!m_isCameraDirty && ToolUtils::Pixel2Dp(glm::dot(moved, moved)) <= kSlopSquaredDp) return;
    m_isCameraDirty = true;
    Player->SetPosition(m_touchBeganPlayerPos -
                        (GetScreenHitPlanePos(screenPoint) - GetScreenHitPlanePos(m_touchBeganScreenPos)));
}

void MoveZoomScreen::EndDrag(const Vector2& screenPoint) {
    m_isTouchBegan = m_isTouchMoving = false;
    const auto seconds = static_cast<float>(Time::Real() - m_touchBeganTime);
    const float dp = ToolUtils::Pixel2Dp(glm::distance(screenPoint, m_touchBeganScreenPos));
    const Vector3 swipe = GetScreenHitPlanePos(screenPoint) - GetScreenHitPlanePos(m_touchBeganScreenPos);
    // The fling needs a ground swipe that is not zero, because its length divides below, and a
    // view wholly inside the normal area. Otherwise the view springs back.
    if (seconds < kLongestFlingSeconds && dp > kShortestFlingDp && swipe != kZero &&
        ViewPortInMoveAbleEdge()) {
        const Vector3 target = m_touchBeganPlayerPos - swipe * kFlingReach;
        // If the pivot has already followed one swipe, two of the three remain, and a swipe of 0.2
        // s glides for 2 * 0.2 * 1.6 = 0.64 s.
        const float swipes = glm::distance(Player->Position(), target) / glm::length(swipe);
        GlidePivot(target, swipes * seconds * kFlingSlowdown);
    } else {
        m_isCameraDirty = m_touchEndedTweenRunning = false;
        // Left to LateUpdate, which finds the target. A drag that ended inside the area gets a
        // correction of zero.
        m_runTouchEndedTween = true;
    }
}

void MoveZoomScreen::ZoomScreen() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) {
        if (m_isZoomBegan) m_isZoomBegan = m_isCameraDirty = false;
        return;
    }
    const float distance = glm::distance(touches[0].Position, touches[1].Position);
    // The exchange stores the new distance even in the frame that begins a pinch. The spread of
    // that frame compares with an older gesture, so the first branch ignores it.
    const float spread = ToolUtils::Pixel2Dp(distance - std::exchange(m_zoomPrevDis, distance));
    if (touches[1].Phase == TouchPhase::Began || !m_isZoomBegan) {
        PivotUnder((touches[0].Position + touches[1].Position) / 2.0f);
        m_isZoomBegan = m_isCameraDirty = true;
    } else if (m_cameraPlayerOffset.y != 0) {
        const float ground = Player->Position().y;
        // The limits are world heights, so the pivot's own height is taken off. With an offset 20
        // high and a speed of 1, a spread of 20 dp gives 18.
        const float height = Clamp(m_cameraPlayerOffset.y - kHeightPerDp * spread * ZoomSpeedTouch,
                                   ZoomMinY - ground, ZoomMaxY - ground);
        // Scaling the whole offset by 18 / 20 keeps the camera on its line through the pivot, so
        // the ground between the fingers stays in place.
        m_cameraPlayerOffset *= height / m_cameraPlayerOffset.y;
        // The camera must move first, as the bounds are read from its height.
        FollowPivot();
        UpdateEdgeBounds();
    }
}

// A running tween would carry the pivot off again, so it is stopped first. The new offset makes
// FollowPivot leave the camera where it is.
void MoveZoomScreen::PivotUnder(const Vector2& screenPoint) {
    StopPlayerTween();
    Player->SetPosition(GetScreenHitPlanePos(screenPoint));
    m_cameraPlayerOffset = Node()->Position() - Player->Position();
}

void MoveZoomScreen::FollowPivot() {
    Node()->SetPosition(Player->Position() + m_cameraPlayerOffset);
}

void MoveZoomScreen::GlidePivot(const Vector3& target, float seconds) {
    m_isCameraDirty = true;
    Tweens::Move(Player, target, seconds).SetEase(Ease::OutSine).SetOwner(this).OnComplete([this] {
        m_isCameraDirty = false;
    });
}

void MoveZoomScreen::StopPlayerTween() {
    Tweens::Kill(Player);
    m_touchEndedTweenRunning = false;
}

void MoveZoomScreen::SpringBack(const Vector3& from) {
    const Vector3 target = Player->Position();
    Player->SetPosition(from);
    FollowPivot();
    // This clears m_touchEndedTweenRunning, so the flag can only be set after it.
    StopPlayerTween();
    m_runTouchEndedTween = false;
    m_touchEndedTweenRunning = true;
    Tweens::Move(Player, target, kSpringBackSeconds).SetEase(Ease::OutSine).SetOwner(this).OnComplete([this] {
        // Follows the last step here, because with the flag cleared LateUpdate may return before
        // it does.
        FollowPivot();
        m_touchEndedTweenRunning = false;
    });
}

// Pixels count upwards from the bottom left, and the top corners point towards greater z.
// LateUpdate takes them in this order, so if the view is larger than the area, the later corners
// win.
std::array<MoveZoomScreen::Corner, 4> MoveZoomScreen::ScreenCorners() {
    const Vector2 size(Screen::Width(), Screen::Height());
    return {{{{0, size.y}, {-1, 1}}, {size, {1, 1}}, {{0, 0}, {-1, -1}}, {{size.x, 0}, {1, -1}}}};
}

Vector3 MoveZoomScreen::Overshoot(const Corner& corner, const Bounds& area) const {
    // A corner is held only on its outward sides. In an area from 0 to 100, a left corner at -4
    // gives 4, a right one at 106 gives -6, and one inside gives exactly 0, which
    // ViewPortInMoveAbleEdge relies on.
    const auto back = [](float at, float min, float max, float outwards) {
        return outwards < 0 ? std::max(min - at, 0.0f) : std::min(max - at, 0.0f);
    };
    const Vector3 point = GetScreenHitPlanePos(corner.Pixel);
    return {back(point.x, area.Min.x, area.Max.x, corner.Outwards.x), 0,
            back(point.z, area.Min.z, area.Max.z, corner.Outwards.y)};
}

bool MoveZoomScreen::ViewPortInMoveAbleEdge() const {
    return std::ranges::all_of(ScreenCorners(), [this](const Corner& corner) {
        return Overshoot(corner, m_moveAbleNormalBounds) == kZero;
    });
}

}  // namespace fw
