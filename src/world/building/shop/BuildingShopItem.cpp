/*
 * Shows one building of the shop and turns a drag on its icon into a request to buy. A touch shows
 * the hint; moving right first detaches the icon from its scrolling page so that it follows the
 * finger, and further out hands the finger over through OnDragOut. Letting go earlier sends the
 * icon home, and a touch without movement counts as a click. The icon's CanDragMove doubles as the
 * mark that it is detached, so detaching and putting back must stay in step.
 */
#include "world/building/shop/BuildingShopItem.h"

#include "core/progress/GameManager.h"
#include "core/utils/Nodes.h"
#include "core/utils/ScreenUnits.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "tables/BuildingTemplate.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

/// UI units to the right of where the finger came down.
constexpr float kDetachDistance = 30;
constexpr float kDragOutDistance = 130;
constexpr float kHintFadeTime = 0.3f;

/// The pony and the level that a building's condition names.
struct LevelCondition {
    // "2:5" asks for pony 2 at level 5. With fewer than two parts both stay 0, and a part that is
    // no integer counts as 0.
    explicit LevelCondition(const BuildingTemplate& building) {
        const auto parts = Strings::Split(building.Condition, ':');
        if (parts.size() < 2) return;
        Pony = Strings::Parse<int>(parts[0]).value_or(0);
        Level = Strings::Parse<int>(parts[1]).value_or(0);
    }

    int Pony = 0;
    int Level = 0;
};

}  // namespace

// An unmet level wins over IsLocked: with the condition "2:5" and pony 2 at level 4 the result is
// LevelLimit even for a locked building. One without a condition skips the level check and is
// never New.
BuildingShopItem::BuildingItemState BuildingShopItem::StateOf(const BuildingTemplate& building) {
    const GameManager& game = GameManager::Instance();
    const bool isEarned = !building.Condition.empty();
    if (const LevelCondition needed(building);
        isEarned && game.QueryPlayerLevel(needed.Pony) < needed.Level) {
        return BuildingItemState::LevelLimit;
    }
    if (building.IsLocked) return BuildingItemState::Locked;
    return isEarned && game.IsNewBuildUnit(building.key) ? BuildingItemState::New : BuildingItemState::Normal;
}

void BuildingShopItem::SetKey(int key) {
    mKey = key;
    Template = BuildingTemplate::Tem(key);
    Dirty();
}

void BuildingShopItem::SetState(BuildingItemState state) {
    // Dirty is called only on a real change, so a page can be refreshed often at little cost.
    if (std::exchange(mState, state) != state) Dirty();
}

void BuildingShopItem::Start() {
    using ToolUtils::FindComponent;
    mBuildingIcon = FindComponent<Sprite>(Node(), "BuildingIcon");
    mDragHint = FindComponent<Widget>(Node(), "DragHint");
    mNewIcon = FindComponent<Widget>(Node(), "New");
    mLockIcon = FindComponent<Widget>(Node(), "Lock");
    mLevelBox = FindComponent<Widget>(Node(), "Level");
    mLevelNum = FindComponent<Label>(Node(), "LevelLab");
    mGemBox = FindComponent<Widget>(Node(), "GemBox");
    mGemNum = FindComponent<Label>(Node(), "GemNum");
    // Taken while the item hangs in its page: the first parent is the page, the second the node
    // that holds it.
    mBoxsRoot = Node()->Parent()->Parent();

    auto* drag = mBuildingIcon->Node()->Get<DragObject>();
    // Until DetachIcon sets this, the icon stays put under the finger.
    drag->CanDragMove = false;
    drag->OnTouchBegin.Add(this, [this](DragObject*) { return OnTouchIconBegin(); });
    drag->OnMoving.Add(this, [this](DragObject* icon, Vector2) { return OnIconMoving(icon); });
    drag->OnTouchEnd.Add(this, [this](DragObject* icon) { return OnTouchIconEnd(icon); });
    drag->OnGoBack.Add(this, [this](DragObject* icon) { return OnIconGoback(icon); });
}

void BuildingShopItem::Refresh() {
    using enum BuildingItemState;
    mBuildingIcon->SetSpriteName(Template->Icon);
    mBuildingIcon->UseNativeSize();
    mNewIcon->SetAlpha(mState == New ? 1 : 0);
    mGemBox->SetAlpha(mState == New || mState == Normal ? 1 : 0);
    mLevelBox->SetAlpha(mState == LevelLimit ? 1 : 0);
    mLockIcon->SetAlpha(mState == Locked ? 1 : 0);
    mGemNum->SetText(std::to_string(Template->GemPrice));
    if (mState == LevelLimit) mLevelNum->SetText(fmt::format("Lv.{}", LevelCondition(*Template).Level));
}

void BuildingShopItem::FadeHint(float alpha) const {
    Tweens::Kill(mDragHint);
    Tweens::Fade(mDragHint, alpha, kHintFadeTime);
}

bool BuildingShopItem::OnTouchIconBegin() {
    // Stays false until the first move, which is how OnTouchIconEnd tells a click from a drag.
    mIsMoved = false;
    mLastTouchX = TouchDispatcher::LastPosition().x;
    ShowHint();
    return false;
}

// Distances count from where the finger came down, and leftward ones are negative. At 20 nothing
// happens, at 50 the icon is detached once, at 140 it is dragged out. The larger limit is tested
// first, so a quick swipe may go straight to DragOut with the icon never detached.
bool BuildingShopItem::OnIconMoving(DragObject* icon) {
    mIsMoved = true;
    const float distance = ToolUtils::Pixel2Widget(TouchDispatcher::LastPosition().x - mLastTouchX);
    if (distance > kDragOutDistance) {
        DragOut(icon);
        return true;
    }
    if (distance > kDetachDistance && !icon->CanDragMove) {
        DetachIcon(icon);
        return true;
    }
    return false;
}

void BuildingShopItem::DetachIcon(DragObject* icon) {
    icon->CanDragMove = true;
    icon->Node()->SetParent(mBoxsRoot);
    // A page is drawn over the panel that it hangs in, so the icon takes a panel of its own to stay on top.
    icon->Node()->Add<Panel>()->SetDepth(Node()->GetInParents<Panel>()->Depth() + 1);
    icon->Node()->Get<ScrollDragArea>()->SetEnabled(false);
    ReleasePage();
    // If the finger has no point on that node, the icon keeps its place.
    if (const auto point = TouchDispatcher::PointOn(*mBoxsRoot, TouchDispatcher::LastPosition())) {
        icon->SetRealPos({*point, 0});
    }
}

void BuildingShopItem::DragOut(DragObject* icon) {
    // Puts a detached icon back under this item first, because the start position set below is
    // local to that parent. No click is raised, since OnIconMoving has set mIsMoved.
    OnTouchIconEnd(icon);
    Tweens::Kill(icon->Node());
    icon->Node()->SetLocalPosition(icon->StartPos());
    icon->Node()->SetLocalScale(kZero);
    icon->GoBack(false);
    ReleasePage();
    // Takes the finger from the icon and passes its id on, so that the listener can carry on the
    // same drag.
    OnDragOut.Raise(this, icon->RemoveEventFocus());
}

bool BuildingShopItem::OnTouchIconEnd(DragObject* icon) {
    HideHint();
    if (!mIsMoved) {
        OnClick.Raise(this);
    } else if (std::exchange(icon->CanDragMove, false)) {
        // A glide that is under way aims at a place in the parent that the icon now leaves.
        Tweens::Kill(icon->Node());
        // The icon cannot be touched again on its way back; OnIconGoback turns the collider on.
        icon->Node()->Get<Collider>()->SetEnabled(false);
        icon->Node()->Get<Panel>()->DestroyNow();
        icon->Node()->SetParent(Node());
        icon->Node()->Get<ScrollDragArea>()->SetEnabled(true);
    }
    return false;
}

bool BuildingShopItem::OnIconGoback(DragObject* icon) {
    icon->Node()->Get<Collider>()->SetEnabled(true);
    return false;
}

void BuildingShopItem::ReleasePage() const {
    Node()->GetInParents<ScrollView>()->Press(false);
}

}  // namespace fw
