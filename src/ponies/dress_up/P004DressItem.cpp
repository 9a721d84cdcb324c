/*
 * Runs one dress cell of the chest: touches become a selection, and the cell shows the marks that
 * fit its state. A tap and a long enough pull both end in Select, which raises OnSelected but
 * leaves the cell's own state alone. StateWith works out a state from the worn dress, the pony's
 * level and the new-dress record without storing it. SetCurState stores one and marks the cell
 * dirty, and Refresh brings the icon and marks into line.
 */
#include "ponies/dress_up/P004DressItem.h"

#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/utils/ScreenUnits.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/platform/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "tables/DressupTemplate.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

/// UI units to the left.
constexpr float kPullToSelect = 150;
constexpr float kMarkFadeSeconds = 0.3f;
constexpr float kNewEffectSeconds = 2;

// Reads "pony key:level", so "1001:5" gives PonyKey 1001 and Level 5. Text that does not split
// into two parts leaves both at 0, and a part that is no number becomes 0; StateWith takes Level 0
// as no limit.
struct LevelCondition {
    explicit LevelCondition(std::string_view text) {
        const auto parts = Strings::Split(text, ':');
        if (parts.size() != 2) return;
        PonyKey = Strings::Parse<int>(parts[0]).value_or(0);
        Level = Strings::Parse<int>(parts[1]).value_or(0);
    }

    int PonyKey = 0;
    int Level = 0;
};

}  // namespace

P004DressItem* P004DressItem::Generate(const std::string& dressKey, SceneNode* parent,
                                       const Vector3& localPos, std::function<EventSelected> callback) {
    SceneNode* node =
        ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/P004/DressChestItem", parent, true);
    if (!node) return nullptr;
    node->SetLocalPosition(localPos);
    auto* cell = node->Add<P004DressItem>();
    cell->Template = DressupTemplate::Tem(dressKey);
    cell->OnSelected.Add(parent, std::move(callback));
    return cell;
}

void P004DressItem::Awake() {
    Node()->FindChild("Split")->SetParent(Node()->Parent());
    auto* drag = Node()->Get<DragObject>();
    drag->OnTouchBegin.Add(this, [this](DragObject*) {
        mTouchPos = TouchDispatcher::LastPosition();
        return mIsMoved = false;
    });
    drag->OnMoving.Add(this, [this](DragObject* sender, Vector2) { return OnMoving(*sender); });
    drag->OnTouchEnd.Add(this, [this](DragObject*) {
        // A single move message rules out a tap, so a pull that has already selected in OnMoving
        // does not select again here.
        if (!mIsMoved) Select();
        return false;
    });
}

bool P004DressItem::OnMoving(DragObject& drag) {
    mIsMoved = true;
    // Positive only for a pull to the left: from 500 to 300 the difference is 200, from 300 to 500
    // it is -200 and never selects.
    if (ToolUtils::Pixel2Widget(mTouchPos.x - TouchDispatcher::LastPosition().x) <= kPullToSelect)
        return false;
    drag.GoBack(true);
    // The cell must sit directly under the ScrollView's node. The list is released so that it does
    // not go on scrolling with the same finger.
    Node()->Parent()->Get<ScrollView>()->Press(false);
    Select();
    return true;
}

void P004DressItem::Select() {
    OnSelected.Raise(this);
    Common::PlaySoundEffect("Common:button");
}

int P004DressItem::Key() const {
    // Table keys must begin with a number, as std::stoi throws otherwise.
    return std::stoi(Template->key);
}

void P004DressItem::SetCurState(State state) {
    if (std::exchange(mCurState, state) != state) Dirty();
}

// The order decides: the worn dress is Selected even below its level, and an unlocked dress
// without a condition is Normal without a look at the new-dress record. With "1001:5", pony 1001
// at level 4 gives LevelLimit, and at level 5 New or Normal.
P004DressItem::State P004DressItem::StateWith(int wornKey) const {
    const GameManager& game = GameManager::Instance();
    if (Key() == wornKey) return State::Selected;
    if (Template->LevelCondition.empty() && !Template->IsLocked) return State::Normal;
    const LevelCondition condition(Template->LevelCondition);
    if (condition.Level > 0 && game.QueryPlayerLevel(condition.PonyKey) < condition.Level)
        return State::LevelLimit;
    return game.IsNewDress(Template->key) ? State::New : State::Normal;
}

void P004DressItem::Refresh() {
    auto* icon = ToolUtils::FindComponent<Sprite>(Node(), "Icon");
    icon->SetSpriteName(Template->Icon);
    icon->UseNativeSize();
    ShowMark("New", mCurState == State::New);
    ShowMark("Selected", mCurState == State::Selected);
    ShowMark("Level", mCurState == State::LevelLimit);
    if (mCurState == State::New)
        Common::ShowParticles("Perfect", Node()->FindDescendant("New"), kNewEffectSeconds);
    if (mCurState == State::LevelLimit) {
        ToolUtils::FindComponent<Label>(Node(), "LevelLab")
            ->SetText("Lv." + std::to_string(LevelCondition(Template->LevelCondition).Level));
    }
}

void P004DressItem::ShowMark(std::string_view name, bool shown) const {
    auto* mark = ToolUtils::FindComponent<Sprite>(Node(), name);
    const float alpha = shown ? 1 : 0;
    // An opposite fade may still be running, so it is stopped before the alpha is compared.
    Tweens::Kill(mark);
    if (mark->Alpha() != alpha) Tweens::Fade(mark, alpha, kMarkFadeSeconds);
}

}  // namespace fw
