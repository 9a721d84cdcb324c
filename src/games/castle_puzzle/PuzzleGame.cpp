/*
 * Small helpers shared by the puzzle's games for finding numbered nodes, switching colliders and
 * reading the touch in hand.
 */
#include "games/castle_puzzle/PuzzleGame.h"

#include "core/utils/ScreenUnits.h"
#include "engine/physics/Collider.h"

namespace fw::puzzle {

SceneNode* Numbered(const SceneNode* parent, std::string_view prefix, int number) {
    // The number is not padded, so leading zeros belong in the prefix.
    return parent->FindDescendant(std::string(prefix) + std::to_string(number));
}

void EnableCollider(SceneNode* node, bool enable) {
    if (auto* collider = node->Get<Collider>()) collider->SetEnabled(enable);
}

DragObject* AddSwellingTouch(SceneNode* node, bool canDragMove) {
    auto* drag = node->Add<DragObject>();
    drag->CanDragMove = canDragMove;
    drag->TouchEffectPositionBy = kZero;
    drag->TouchEffectRotationBy = kZero;
    drag->TouchEffectScaleBy = Vector3(0.1f);
    return drag;
}

Vector2 TouchPoint() {
    const TouchRecord* touch = TouchDispatcher::Current();
    // When no touch is being handled, the last known position stands in.
    return touch ? touch->Position : TouchDispatcher::LastPosition();
}

float RiseAbove(const Vector2& screenPoint) {
    // Positive when the touch has the larger y, negative when it has the smaller.
    return ToolUtils::Pixel2Widget(TouchPoint().y - screenPoint.y);
}

}  // namespace fw::puzzle
