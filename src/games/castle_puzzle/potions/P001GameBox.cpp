/*
 * Builds a strip of bottles from a template, slides it in and out and reports which bottle was
 * chosen. Generate adds the component, and Awake fits the strip to the screen's width and wires
 * the items. Each touch starts by resetting the shared move flag and start point. A pull that
 * rises far enough, or a release without any move, then leads to OnSelectItem, which raises
 * OnItemSelected.
 */
#include "games/castle_puzzle/potions/P001GameBox.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/utils/ScreenUnits.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "games/castle_puzzle/PuzzleGame.h"

namespace fw {
namespace {

const Vector3 kShownPlace{0, 0, 100};
const Vector3 kHiddenPlace{0, -250, 100};
constexpr float kSlideTime = 0.3f;
constexpr float kWindowHeight = 274;
constexpr float kCatcherHeight = 96;
/// From the middle of the screen.
const Vector3 kFirstItem{-400, 50, -100};
constexpr float kItemSpacing = 150;
/// How far up an item is pulled to choose it, in UI units.
constexpr float kChoosingPull = 100;

}  // namespace

P001GameBox* P001GameBox::Generate() {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/P001GameBox",
                                                         SceneNode::Find("Screen_BottomLeft"), true);
    if (!node) return nullptr;
    node->SetLocalPosition(kShownPlace);
    return node->Add<P001GameBox>();
}

void P001GameBox::Awake() {
    const float width = std::trunc(ToolUtils::Pixel2Widget(static_cast<float>(Screen::Width())));
    ToolUtils::FindComponent<Sprite>(Node(), "Back")->SetWidth(width);
    mScrollView = ToolUtils::FindComponent<ScrollView>(Node(), "ScrollView");
    Panel* window = mScrollView->GetPanel();
    window->ClipTo({width, kWindowHeight}, {std::trunc(width / 2), 0});
    window->WindowOffset = {};
    InitPanel(width);

    // An invisible area for scrolling along the bottom of the window. Its depth of 1 keeps it
    // behind the items, which lie above that, so they still get their own touches.
    auto* catcher = SceneNode::Create("widget", window->Node())->Add<Widget>();
    catcher->SetDepth(1);
    catcher->SetPivot(Side::BottomLeft);
    catcher->SetSize({width, kCatcherHeight});
    catcher->AddFollowingCollider();
    catcher->Node()->Add<ScrollDragArea>();
}

void P001GameBox::InitPanel(float width) {
    const SceneNode* panel = Node()->FindDescendant("Panel");
    for (int number = 1; number <= kItemCount; ++number) {
        SceneNode* item = puzzle::Numbered(panel, "Item00", number);
        DragObject* drag = puzzle::AddSwellingTouch(item, false);
        drag->TouchEffectPositionBy = {0, 0, -150};
        drag->IsSmoothMove = true;
        // Listeners learn from the Tag which bottle was chosen.
        drag->Tag = number;
        drag->OnTouchBegin.Add(this, std::bind_front(&P001GameBox::OnTouchItemBegin, this));
        drag->OnMoving.Add(this, std::bind_front(&P001GameBox::OnItemMoving, this));
        drag->OnTouchEnd.Add(this, std::bind_front(&P001GameBox::OnTouchItemEnd, this));
        // Half the width shifts a place measured from the middle to one measured from the left
        // edge. At a width of 1280, item 1 stands at 240, item 2 at 390 and item 7 at 1140.
        item->SetLocalPosition(kFirstItem +
                               kRight * (width / 2 + static_cast<float>(number - 1) * kItemSpacing));
    }
}

void P001GameBox::Show(Action call) {
    Tweens::MoveLocal(Node(), kShownPlace, kSlideTime).SetEase(Ease::OutBack).OnComplete(std::move(call));
}

void P001GameBox::Hide(Action call) {
    Tweens::MoveLocal(Node(), kHiddenPlace, kSlideTime).SetEase(Ease::InBack).OnComplete(std::move(call));
}

bool P001GameBox::OnTouchItemBegin(DragObject*) {
    mIsMoved = false;
    mLastTouchPos = puzzle::TouchPoint();
    Common::PlaySoundEffect("Common:button");
    return false;
}

bool P001GameBox::OnItemMoving(DragObject* sender, Vector2) {
    // Even a small move rules out the tap, so a sideways scroll that ends on a bottle does not
    // choose it.
    mIsMoved = true;
    if (puzzle::RiseAbove(mLastTouchPos) > kChoosingPull) {
        // Sent home before the choice is reported, since a listener may disable the drag, as
        // PotionRecipe does.
        sender->GoBack(true);
        OnSelectItem(sender);
        mScrollView->Press(false);
    }
    return false;
}

bool P001GameBox::OnTouchItemEnd(DragObject* sender) {
    if (!mIsMoved) OnSelectItem(sender);
    return false;
}

}  // namespace fw
