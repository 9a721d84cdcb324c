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
    mCameraPlayerOffset = Node()->Position() - Player->Position();
    mPlayerPlane = Plane::Through(Player->Position(), kUp);
    RefreshEdgeBounds();
}

void MoveZoomScreen::Update() {
    if (!mIsReady) return;
    if (mIsMoveEnabled) MoveScreen();
    if (mIsZoomEnabled) ZoomScreen();
    if (mFollowMe) {
        mFollowMe->SetPosition(
            Mix(Node()->Position(), GetScreenHitPlanePos(ScreenMiddle()), mFollowMeDistancePercent));
    }
}

void MoveZoomScreen::LateUpdate() {
    if (!mIsSpringingBack && !mIsCameraDirty && !mIsSpringBackDue) return;
    FollowPivot();
    if (mIsSpringingBack) return;

    const Vector3 uncorrected = Player->Position();
    for (const Corner& corner : ScreenCorners()) {
        Player->MoveInWorld(Overshoot(corner, mIsTouchMoving ? mBufferBounds : mNormalBounds));
        FollowPivot();
    }
    if (mIsSpringBackDue) SpringBack(uncorrected);
}

void MoveZoomScreen::SetMoveEnabled(bool enabled) {
    mIsMoveEnabled = enabled;
    mIsTouchBegan = mIsTouchMoving = false;
    if (!enabled) mIsCameraDirty = false;
}

void MoveZoomScreen::SetZoomEnabled(bool enabled) {
    mIsZoomEnabled = enabled;
    mIsZoomBegan = false;
    if (!enabled) mIsCameraDirty = false;
}

void MoveZoomScreen::SetCameraPosition(const Vector3& position) {
    Node()->SetPosition(position);
    RefreshEdgeBounds();
}

void MoveZoomScreen::RefreshEdgeBounds() {
    if (!mIsReady) return;
    const float range = ZoomMaxY - ZoomMinY;
    const float zoom = range == 0 ? 0 : (Node()->Position().y - ZoomMinY) / range;
    mNormalBounds = {Mix(MoveAbleBottomLeft->Position(), MoveAbleBottomLeftWhenZoomToMaxY->Position(), zoom),
                     Mix(MoveAbleTopRight->Position(), MoveAbleTopRightWhenZoomToMaxY->Position(), zoom)};
    const Vector3 margin(MoveAbleBufferDistance / 2);
    mBufferBounds = {mNormalBounds.Min - margin, mNormalBounds.Max + margin};
}

void MoveZoomScreen::MoveScreenCenterTo(const Vector3& toPosWorld, float speed) {
    if (!mIsReady) return;
    const Vector3 target(toPosWorld.x, Player->Position().y, toPosWorld.z);
    PivotUnder(ScreenMiddle());
    GlidePivot(target, std::max(1.0f, glm::distance(Player->Position(), target) * speed));
}

void MoveZoomScreen::FollowMe(SceneNode* node, float distancePercent) {
    mFollowMe = node;
    mFollowMeDistancePercent = distancePercent;
}

Vector3 MoveZoomScreen::GetScreenHitPlanePos(const Vector2& screenPoint) const {
    if (!mIsReady) return kZero;
    const Ray ray = Node()->Get<Camera>()->RayThrough(screenPoint);
    const auto distance = mPlayerPlane.Raycast(ray);
    return distance ? ray.PointAt(*distance) : kZero;
}

void MoveZoomScreen::MoveScreen() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) mIsTouchBegan = false;
    if (touches.size() != 1) {
        mIsTouchMoving = false;
        return;
    }
    const Touch& touch = touches[0];
    const bool ended = touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
    if (touch.Phase == TouchPhase::Began && !mIsTouchBegan) {
        if (!TouchDispatcher::InterfaceNodeAt(touch.Position)) BeginDrag(touch.Position);
    } else if (mIsTouchMoving && ended) {
        EndDrag(touch.Position);
    } else if (mIsTouchMoving) {
        Drag(touch.Position);
    }
}

void MoveZoomScreen::BeginDrag(const Vector2& screenPoint) {
    PivotUnder(screenPoint);
    mTouchBeganScreenPos = screenPoint;
    mTouchBeganPlayerPos = Player->Position();
    mTouchBeganTime = Time::Real();
    mIsTouchBegan = mIsTouchMoving = true;
}

void MoveZoomScreen::Drag(const Vector2& screenPoint) {
    const Vector2 moved = screenPoint - mTouchBeganScreenPos;
    if (!mIsCameraDirty && ToolUtils::Pixel2Dp(glm::dot(moved, moved)) <= kSlopSquaredDp) return;
    mIsCameraDirty = true;
    Player->SetPosition(mTouchBeganPlayerPos -
                        (GetScreenHitPlanePos(screenPoint) - GetScreenHitPlanePos(mTouchBeganScreenPos)));
}

void MoveZoomScreen::EndDrag(const Vector2& screenPoint) {
    mIsTouchBegan = mIsTouchMoving = false;
    const auto seconds = static_cast<float>(Time::Real() - mTouchBeganTime);
    const float dp = ToolUtils::Pixel2Dp(glm::distance(screenPoint, mTouchBeganScreenPos));
    const Vector3 swipe = GetScreenHitPlanePos(screenPoint) - GetScreenHitPlanePos(mTouchBeganScreenPos);
    if (seconds < kLongestFlingSeconds && dp > kShortestFlingDp && swipe != kZero &&
        ViewPortInMoveAbleEdge()) {
        const Vector3 target = mTouchBeganPlayerPos - swipe * kFlingReach;
        const float swipes = glm::distance(Player->Position(), target) / glm::length(swipe);
        GlidePivot(target, swipes * seconds * kFlingSlowdown);
    } else {
        mIsCameraDirty = mIsSpringingBack = false;
        mIsSpringBackDue = true;
    }
}

void MoveZoomScreen::ZoomScreen() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) {
        if (mIsZoomBegan) mIsZoomBegan = mIsCameraDirty = false;
        return;
    }
    const float distance = glm::distance(touches[0].Position, touches[1].Position);
    const float spread = ToolUtils::Pixel2Dp(distance - std::exchange(mZoomPrevDis, distance));
    if (touches[1].Phase == TouchPhase::Began || !mIsZoomBegan) {
        PivotUnder((touches[0].Position + touches[1].Position) / 2.0f);
        mIsZoomBegan = mIsCameraDirty = true;
    } else if (mCameraPlayerOffset.y != 0) {
        const float ground = Player->Position().y;
        const float height = Clamp(mCameraPlayerOffset.y - kHeightPerDp * spread * ZoomSpeedTouch,
                                   ZoomMinY - ground, ZoomMaxY - ground);
        mCameraPlayerOffset *= height / mCameraPlayerOffset.y;
        FollowPivot();
        RefreshEdgeBounds();
    }
}

void MoveZoomScreen::PivotUnder(const Vector2& screenPoint) {
    StopPlayerTween();
    Player->SetPosition(GetScreenHitPlanePos(screenPoint));
    mCameraPlayerOffset = Node()->Position() - Player->Position();
}

void MoveZoomScreen::FollowPivot() {
    Node()->SetPosition(Player->Position() + mCameraPlayerOffset);
}

void MoveZoomScreen::GlidePivot(const Vector3& target, float seconds) {
    mIsCameraDirty = true;
    Tweens::Move(Player, target, seconds).SetEase(Ease::OutSine).SetOwner(this).OnComplete([this] {
        mIsCameraDirty = false;
    });
}

void MoveZoomScreen::StopPlayerTween() {
    Tweens::Kill(Player);
    mIsSpringingBack = false;
}

void MoveZoomScreen::SpringBack(const Vector3& from) {
    const Vector3 target = Player->Position();
    Player->SetPosition(from);
    FollowPivot();
    StopPlayerTween();
    mIsSpringBackDue = false;
    mIsSpringingBack = true;
    Tweens::Move(Player, target, kSpringBackSeconds).SetEase(Ease::OutSine).SetOwner(this).OnComplete([this] {
        FollowPivot();
        mIsSpringingBack = false;
    });
}

std::array<MoveZoomScreen::Corner, 4> MoveZoomScreen::ScreenCorners() {
    const Vector2 size(Screen::Width(), Screen::Height());
    return {{{{0, size.y}, {-1, 1}}, {size, {1, 1}}, {{0, 0}, {-1, -1}}, {{size.x, 0}, {1, -1}}}};
}

Vector3 MoveZoomScreen::Overshoot(const Corner& corner, const Bounds& area) const {
    const auto back = [](float at, float min, float max, float outwards) {
        return outwards < 0 ? std::max(min - at, 0.0f) : std::min(max - at, 0.0f);
    };
    const Vector3 point = GetScreenHitPlanePos(corner.Pixel);
    return {back(point.x, area.Min.x, area.Max.x, corner.Outwards.x), 0,
            back(point.z, area.Min.z, area.Max.z, corner.Outwards.y)};
}

bool MoveZoomScreen::ViewPortInMoveAbleEdge() const {
    return std::ranges::all_of(
        ScreenCorners(), [this](const Corner& corner) { return Overshoot(corner, mNormalBounds) == kZero; });
}

}  // namespace fw
