/*
 * Adds to the drag behaviour a change of sprite, a sound, a jump to the finger, and tests of the
 * node against a target. The tests all work on TriggerPoints, which Start fills when nobody else
 * has, and skip points that are gone. They only answer questions; what a hit means is left to the
 * caller.
 */
#include "toolkit/touch/DragItem.h"

#include "core/sound/Common.h"
#include "core/utils/HitTests.h"
#include "core/utils/ScreenUnits.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace fw {
namespace {

constexpr float kFarAway = 9999999;
constexpr float kSpriteFadeSeconds = 0.3f;
constexpr float kJumpSeconds = 0.15f;

}  // namespace

void DragItem::Start() {
    if (TriggerPoints.empty()) {
        // The children are taken once, so those added later are not tested unless they are put in
        // the list as well.
        TriggerPoints.emplace_back(Node());
        TriggerPoints.insert(TriggerPoints.end(), Node()->Children().begin(), Node()->Children().end());
    }
    SuperStart();
}

void DragItem::OnNotityPress(bool isPressed) {
    if (isPressed && !TouchBeginSoundID.empty()) Common::PlaySoundEffect(TouchBeginSoundID);
    // The base class would start its lift, which would pull against the jump below. The flag is
    // put back right after the call because Settle reads it later, to choose between going home
    // and only lowering the depth.
    const bool hadNoEffect = std::exchange(NoTouchEffect, NoTouchEffect || IsAutoMoveToCenter);
    DragObject::OnNotityPress(isPressed);
    NoTouchEffect = hadNoEffect;
    if (!isPressed) return;

    ShowSprite(TouchSpriteName, TouchSpriteAlpha);
    if (IsAutoMoveToCenter && UiRoot::MainCamera()) {
        // HandlePress saved the home pose before this call, so a go-back returns to the place
        // before the jump. A drag that starts within the 0.15 seconds completes the jump first.
        Tweens::Move(Node(), UiRoot::MainCamera()->ScreenToWorld({TouchDispatcher::LastPosition(), 0}),
                     kJumpSeconds);
    }
}

void DragItem::OnNotifyGoBack() {
    DragObject::OnNotifyGoBack();
    ShowSprite(GobackSpriteName, GobackSpriteAlpha);
}

void DragItem::ShowSprite(const std::string& name, float alpha) {
    auto* sprite = Node()->Get<Sprite>();
    // An empty name skips the fade too, so the alpha settings have an effect only together with a
    // name.
    if (!sprite || name.empty()) return;
    sprite->SetSpriteName(name);
    sprite->UseNativeSize();
    Tweens::Fade(sprite, alpha, kSpriteFadeSeconds);
}

float DragItem::CalcDistanceByScreenCoord(const SceneNode* target) const {
    // Stays the result when no trigger point is left, and so lies outside any ordinary radius.
    float nearest = kFarAway;
    for (const SceneNode* point : TriggerPoints) {
        if (point) nearest = std::min(nearest, ToolUtils::QueryDistanceInScreen(point, target));
    }
    return nearest;
}

bool DragItem::IsTriggerPointsInCircularRegionByScreenCoord(const SceneNode* target,
                                                            float detectionRadius) const {
    // The edge is outside: a point exactly 40 units away fails a radius of 40.
    return CalcDistanceByScreenCoord(target) < detectionRadius;
}

bool DragItem::IsTriggerPointsInCircularRegionByWorldCoord(const SceneNode* target,
                                                           float detectionRadius) const {
    return std::ranges::any_of(TriggerPoints, [&](const SceneNode* point) {
        // Depth counts here, unlike on the screen, so a point that seems to cover the target can
        // still be too far off. The target must not be null.
        return point && glm::distance(point->Position(), target->Position()) < detectionRadius;
    });
}

bool DragItem::IsTriggerPointsHitSceneNode(const SceneNode* target) const {
    return std::ranges::any_of(TriggerPoints, [&](const SceneNode* point) {
        // The point and the target each get their own camera and meet in screen coordinates, so a
        // piece in the interface can be tested against something in the world.
        const Camera* camera = point ? QueryCamera(point) : nullptr;
        return camera && ToolUtils::IsScreenPointHitSceneNode(camera->WorldToScreen(point->Position()),
                                                              target, QueryCamera(target), true);
    });
}

Vector3 DragItem::QueryScreenPos(const SceneNode* node) {
    return ToolUtils::QueryPositionInScreen(node);
}
Camera* DragItem::QueryCamera(const SceneNode* node) {
    return ToolUtils::QueryCamera(node);
}

}  // namespace fw
