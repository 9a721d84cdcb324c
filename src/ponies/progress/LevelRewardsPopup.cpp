/*
 * Builds the list of a pony's level gifts together with its current progress. Popup opens the
 * template and stores the key, and SuperStart then fills in the progress and adds a row for each
 * gift. A row is a template instance with a component: Generate sets its fields and Start draws
 * them later. The popup only displays; it changes neither experience nor gifts.
 */
#include "ponies/progress/LevelRewardsPopup.h"

#include "core/progress/GameManager.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "ponies/progress/LevelGift.h"
#include "tables/PlayerLevelTemplate.h"
#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

using ToolUtils::FindComponent;

const std::string kFolder = "UI/Game/NodeTemplates/Main/";
const Vector3 kFirstSlot{-100, -112, 0};
const Vector3 kSlotStep{152, 0, 0};
constexpr float kHintStrength = 3;
constexpr float kHintDelay = 0.3f;

void SetShown(const SceneNode* root, std::string_view name, bool shown) {
    root->FindDescendant(name)->SetActive(shown);
}

template <class Row>
Row* MakeRow(const std::string& name, SceneNode* parent, int level, bool isOpen) {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate(kFolder + name, parent, true);
    if (!node) return nullptr;
    Row* row = node->GetOrAdd<Row>();
    // Start draws from these fields, so they are filled in as soon as the component is there.
    row->Level = level;
    row->IsOpen = isOpen;
    return row;
}

/// Null for a level without a gift.
LevelRewardsRow* RowFor(const LevelGift& gift, SceneNode* parent, int level, bool isOpen) {
    using Type = LevelRewardsItem::ItemType;
    if (gift.Is == LevelGift::Kind::None) return nullptr;
    if (gift.Is == LevelGift::Kind::Gems) return LevelRewardsGem::Generate(parent, gift.Value, level, isOpen);
    const Type type = gift.Is == LevelGift::Kind::Dress ? Type::Dress : Type::Building;
    return LevelRewardsItem::Generate(parent, gift.Value, type, level, isOpen);
}

}  // namespace

LevelRewardsPopup* LevelRewardsPopup::Popup(int ponyKey) {
    auto* popup = Open<LevelRewardsPopup>(kFolder + "LevelRewardsPopup", "");
    // SuperStart looks everything up by this key, so it has to be set before that runs; otherwise
    // the default 1001 would be shown.
    if (popup) popup->PonyKey = ponyKey;
    return popup;
}

void LevelRewardsPopup::OnButtonClick(const std::string& name) {
    if (name == "Close") OnClickClose();
}

void LevelRewardsPopup::SuperStart() {
    ShowProgress();
    ListGifts();
}

void LevelRewardsPopup::ShowProgress() {
    const GameManager& game = GameManager::Instance();
    FindComponent<Sprite>(Node(), "PonyIcon")->SetSpriteName(PlayerTemplate::Tem(PonyKey)->Icon);
    const bool isTopLevel = game.IsPlayerMaxLevel(PonyKey);
    SetShown(Node(), "MaxLevel", isTopLevel);
    SetShown(Node(), "NextLevel", !isTopLevel);
    SetShown(Node(), "ExpDes", !isTopLevel);
    FindComponent<Sprite>(Node(), "Value")->SetFillAmount(game.CalcCurrentLevelSchedule(PonyKey));
    const PlayerLevelTemplate* level = game.GetLevelTemplate(PonyKey);
    // Progress counts from the start of the level, not from zero: with MinExp 100, MaxExp 250 and
    // 180 experience the text is "80/150". The subtraction is done in 64 bits so that it cannot
    // overflow an int.
    const std::int64_t gained = std::int64_t{game.QueryPlayerExp(PonyKey)} - level->MinExp;
    FindComponent<Label>(Node(), "ExpDes")
        ->SetText(fmt::format("{}/{}", gained, level->MaxExp - level->MinExp));
}

void LevelRewardsPopup::ListGifts() {
    auto* list = FindComponent<ScrollView>(Node(), "GiftBox");
    const int reached = GameManager::Instance().QueryPlayerLevel(PonyKey);
    Vector3 slot = kFirstSlot;
    for (const PlayerLevelTemplate* level : PlayerLevelTemplate::Lis(PonyKey)) {
        const auto* row =
            RowFor(LevelGift::Of(level), list->Node(), level->Level(), reached >= level->Level());
        if (row) row->Node()->SetLocalPosition(slot);
        // The slot moves on even for a level without a gift. That leaves a gap, but keeps each
        // place tied to its level: the third one sits at x = -100 + 2 * 152 = 204.
        slot += kSlotStep;
    }
    // Comes after the loop, once the list has its rows.
    WidgetToolsExtends::ScrollViewAutoScroll(list, kHintStrength, kHintDelay);
}

// Draws what both kinds of row share. Their own Start hides this one, so each calls it first.
void LevelRewardsRow::Start() {
    SetShown(Node(), "Get", IsOpen);
    SetShown(Node(), "UnOpen", !IsOpen);
    SetShown(Node(), "Level", !IsOpen);
    FindComponent<Label>(Node(), "LevelLab")->SetText("Lv." + std::to_string(Level));
}

LevelRewardsItem* LevelRewardsItem::Generate(SceneNode* parent, int itemKey, ItemType type, int level,
                                             bool isOpen) {
    auto* row = MakeRow<LevelRewardsItem>(type == ItemType::Dress ? "LevelGiftDress" : "LevelGiftBuilding",
                                          parent, level, isOpen);
    if (!row) return nullptr;
    row->ItemKey = itemKey;
    row->Type = type;
    return row;
}

void LevelRewardsItem::Start() {
    LevelRewardsRow::Start();
    // Rebuilds the gift from the row's two fields so that LevelGift::Icon picks the right table. A
    // key without a table row gives an empty sprite name.
    const LevelGift gift{Type == ItemType::Dress ? LevelGift::Kind::Dress : LevelGift::Kind::Building,
                         ItemKey};
    auto* icon = FindComponent<Sprite>(Node(), "Icon");
    icon->SetSpriteName(gift.Icon());
    // The size comes from the sprite, so the name has to be set first.
    icon->UseNativeSize();
}

LevelRewardsGem* LevelRewardsGem::Generate(SceneNode* parent, int count, int level, bool isOpen) {
    auto* row = MakeRow<LevelRewardsGem>("LevelGiftCoin", parent, level, isOpen);
    if (row) row->GemCount = count;
    return row;
}

void LevelRewardsGem::Start() {
    LevelRewardsRow::Start();
    SetShown(Node(), "CoinBox_Open", IsOpen);
    SetShown(Node(), "CoinBox_Close", !IsOpen);
    FindComponent<Label>(Node(), "GemCount")->SetText(std::to_string(GemCount));
}

}  // namespace fw
