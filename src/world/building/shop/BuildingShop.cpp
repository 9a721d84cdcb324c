/*
 * Fills a sliding panel with one page of items per building type and decides whether an item
 * dragged out of it may go on to the listener. Awake builds tabs and items once; after that a tab
 * click picks the page, refreshes its items and opens the panel. The item states are a snapshot
 * from the last RefreshItems, and the checks on a drag rely on them. Show, Open, Close and Hide
 * move the same node between its offsets.
 */
#include "world/building/shop/BuildingShop.h"

#include "core/components/Tags.h"
#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tweeners.h"
#include "tables/BuildingTemplate.h"
#include "toolkit/widgets/CheckBox.h"

namespace fw {
namespace {

constexpr int kTypeCount = 4;
constexpr float kSlideTime = 0.15f;
constexpr float kHideTime = 0.2f;
constexpr float kTabStartAngle = 160;
constexpr float kTabSwingTime = 0.4f;
constexpr float kTabStagger = 0.2f;
constexpr float kScrollHintStrength = 5;
constexpr float kScrollHintDelay = 0.1f;
constexpr int kTooFewGemsText = 1003;
constexpr int kLevelTooLowText = 1097;
constexpr float kRefusalTime = 3;

}  // namespace

BuildingShop* BuildingShop::Generate() {
    SceneNode* corner = SceneNode::Find("UI Root/Screen_BottomLeft");
    return ToolUtils::InstantiateNodeTemplate(kTemplate, corner, true)->Add<BuildingShop>();
}

// The order matters: the items are cloned from the template and sorted by the tabs, so both must
// be found first.
void BuildingShop::Awake() {
    InitBuildingItemTemplate();
    InitTypeBtn();
    InitBuildingItem();
    Node()->SetLocalPosition({-c_hide_offset_x, 0, 0});
}

void BuildingShop::InitBuildingItemTemplate() {
    mItemTemplate = Node()->FindDescendant("BuildingItemTemplate");
    mItemTemplate->SetActive(true);
}

void BuildingShop::InitTypeBtn() {
    // Counting down puts type 4 first in mTypeBtns, which is also the order in which Show swings
    // the tabs.
    for (int type = kTypeCount; type >= 1; --type) {
        auto* tab = ToolUtils::FindComponent<CheckBox>(Node(), fmt::format("Type_{}", type));
        tab->OnClick.Add(this, [this](CheckBox* sender) { OnClickTypeBtn(sender); });
        mTypeBtns.push_back(tab);
    }
}

void BuildingShop::InitBuildingItem() {
    for (const CheckBox* tab : mTypeBtns) {
        auto& items = mShopItemMap[tab->Tag];
        for (const BuildingTemplate& row : BuildingTemplate::Dic()) {
            if (row.Type != tab->Tag) continue;
            SceneNode* node = mItemTemplate->Clone(tab->TargetPage);
            node->SetName("Item_" + row.key);
            // The key is text in the table, and std::stoi below throws if it does not start with a
            // number.
            node->SetLocalTransform({kItemX, -kItemSpacing * items.size(), 0}, Quaternion(), kOne);
            auto* item = node->Add<BuildingShopItem>();
            item->SetKey(std::stoi(row.key));
            item->OnDragOut.Add(this,
                                [this](BuildingShopItem* sender, int id) { OnDragItemOut(sender, id); });
            items.push_back(item);
        }
        tab->TargetPage->Get<ScrollView>()->Press(false);
    }
    // Only now may the template be switched off, as it has to stay active while it is being
    // cloned.
    mItemTemplate->SetActive(false);
}

void BuildingShop::OnClickTypeBtn(CheckBox* sender) {
    // The NodeTag marks a tab whose scroll hint has been given, so each page shows it once at
    // most.
    if (!sender->IsSelected() && !sender->Node()->Get<NodeTag>()) {
        sender->TargetPage->SetActive(true);
        WidgetToolsExtends::ScrollViewAutoScroll(sender->TargetPage->Get<ScrollView>(), kScrollHintStrength,
                                                 kScrollHintDelay);
        sender->Node()->Add<NodeTag>();
    }
    // The exchange stores the new page and yields the old one; clicking the same tab again
    // refreshes nothing but still opens the panel.
    if (std::exchange(mCurrentPage, sender->Tag) != sender->Tag) RefreshItems(mCurrentPage);
    Open();
    Common::PlaySoundEffect("Common:button");
}

void BuildingShop::Show() {
    float delay = 0;
    for (const CheckBox* tab : mTypeBtns) {
        Tweens::Kill(tab->Node());
        tab->Node()->SetLocalEuler({0, 0, kTabStartAngle});
        // The delays run 0, 0.2, 0.4 and 0.6 seconds for the four tabs.
        Tweens::TurnLocal(tab->Node(), kZero, kTabSwingTime).SetEase(Ease::OutBack).SetDelay(delay);
        delay += kTabStagger;
    }
    // A slide still under way, such as the one from Hide, would pull the panel off the closed
    // place set next.
    if (auto* slide = Node()->Get<PositionTweener>()) slide->SetEnabled(false);
    Node()->SetLocalPosition({-c_closed_offset_x, 0, 0});
    // Hide leaves this flag as it was; without the reset, Open could take the panel for open and
    // not slide.
    mIsOpened = false;
    RefreshItems(mCurrentPage);
}

void BuildingShop::Hide() {
    SlideTo(c_hide_offset_x, kHideTime);
}

void BuildingShop::Open() {
    if (!std::exchange(mIsOpened, true)) SlideTo(0, kSlideTime);
}

void BuildingShop::Close() {
    if (std::exchange(mIsOpened, false)) SlideTo(c_closed_offset_x, kSlideTime);
}

// The offset is a distance to the left, so 220 ends at x = -220 and 0 brings the panel fully out.
void BuildingShop::SlideTo(float offset, float seconds) {
    PositionTweener::Begin(Node(), seconds, {-offset, 0, 0});
}

void BuildingShop::RefreshItems(int page) {
    const auto items = mShopItemMap.find(page);
    // Before any tab is chosen the page is -1, which has no items.
    if (items == mShopItemMap.end()) return;
    for (BuildingShopItem* item : items->second) item->SetState(BuildingShopItem::StateOf(*item->Template));
}

void BuildingShop::OnDragItemOut(BuildingShopItem* item, int senderID) {
    using enum BuildingShopItem::BuildingItemState;
    GameManager& game = GameManager::Instance();
    // A locked building is refused without a word, while the two refusals below show a dialog.
    if (item->State() == Locked) return;
    if (item->State() == LevelLimit) return game.ShowDialog(kLevelTooLowText, kRefusalTime);
    if (game.QueryGemCount() < item->Template->GemPrice)
        return game.ShowDialog(kTooFewGemsText, kRefusalTime);
    // The mark goes as soon as the item is dragged out, before the listener has done anything with
    // it.
    if (item->State() == New) {
        game.SetIsNewBuildUnit(item->Template->key, false);
        RefreshItems(mCurrentPage);
    }
    OnDragOut.Raise(item, senderID);
}

}  // namespace fw
