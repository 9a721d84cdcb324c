/*
 * Tells a tap on a list entry from a drag. The start of a touch clears mIsMoved and notes the
 * position, a move sets the flag, and the end selects the entry only if the flag is still clear.
 */
#include "ponies/ring/GameItem.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/utils/ScreenUnits.h"
#include "engine/ui/Sprite.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

/// How far to the left it follows a finger, in UI units.
constexpr float kLeftReach = 150;

}  // namespace

void GameItem::Awake() {
    mIcon = ToolUtils::FindComponent<Sprite>(Node(), "Icon");
    mSelected = ToolUtils::FindComponent<Sprite>(Node(), "Selected");
    auto* drag = Node()->Get<DragObject>();
    drag->OnTouchBegin.Add(this, [this](DragObject*) {
        mIsMoved = false;
        mTouchPos = TouchDispatcher::LastPosition();
        return false;
    });
    drag->OnMoving.Add(this, [this](DragObject*, Vector2) {
        mIsMoved = true;
        // Measures the whole way since the touch began, not the last step: 160 units to the left
        // gives true, 150 or a move to the right gives false.
        return ToolUtils::Pixel2Widget(TouchDispatcher::LastPosition().x - mTouchPos.x) < -kLeftReach;
    });
    drag->OnTouchEnd.Add(this, [this](DragObject*) {
        // A single move event, however short, rules out a tap.
        if (!mIsMoved) DoSelected();
        return false;
    });
}

void GameItem::DoSelected() {
    OnSelected.Raise(this);
    Common::PlaySoundEffect("Common:button");
}

void GameItem::ShowSelected(bool show) {
    mSelected->Node()->SetActive(show);
}

void GameItem::Refresh() {
    mIcon->SetSpriteName("");
    ShowSelected(false);
}

}  // namespace fw
