/*
 * Builds the store page, with a row for each power that holds its picture, title, level stars and
 * buy button. BuildStore adds the page and its StoreMenu, then lists the powers in a table whose
 * entries refer to the menu's own star lists and price labels. AddPowerRow fills these in while it
 * builds a row, so the menu has to exist before the table does.
 */
#include "content/runner/menus/PageParts.h"
#include "content/runner/menus/Pages.h"
#include "games/runner/menus/StoreMenu.h"

namespace fw::content::menus {

using namespace kit;

namespace {

constexpr int kLevels = 5;
constexpr float kRowStep = 116;

struct Power {
    const char* Row;
    const char* Button;
    const char* Picture;
    std::string Title;
    Color Tint;
    StoreMenu::Indicators& Stars;
    Handle<Label>& Cost;
};

void AddPowerRow(SceneNode* page, const Power& power, float y) {
    SceneNode* row =
        AddPicture(page, power.Row, WellSkin({740, 106}, Lighter(power.Tint, 0.5f)), {0, y})->Node();
    AddRoundel(row, power.Picture, {-310, 0}, 112, power.Tint);
    AddText(row, "Title", power.Title, {-238, 25}, {340, 42}, 32, Side::Left);
    for (int level = 0; level < kLevels; ++level) {
        // Offsets are from the middle of the row: the five stars stand at x -216, -162, -108, -54
        // and 0.
        const Vector2 at(-216 + 54 * static_cast<float>(level), -22);
        AddIcon(row, "IconStarEmpty", at, 48);
        // The full star lies exactly over the empty one and starts hidden. Stars are pushed from
        // left to right, so index 0 is the first level.
        power.Stars.push_back(AddIcon(row, "IconStar", at, 48)->Node());
        power.Stars.back()->SetActive(false);
    }
    Button* buy = AddPillButton(row, power.Button, "IconCoin", "0", kGold, {244, 0}, {228, 90});
    power.Cost = buy->Node()->GetInChildren<Label>(true);
}

}  // namespace

void BuildStore(const MenuPanels& panels) {
    SceneNode* page = AddPage(panels.Store, {850, 600}, Words("Store", "商店"), kRose);
    auto* store = AddMenu<StoreMenu>(panels.Store, panels);
    const Power powers[] = {
        {"Magnet", "BuyMagnet", "PowerMagnet", Words("Magnet", "磁铁"), kSky, store->MagnetIndicators,
         store->MagnetCostText},
        {"Multiplier", "BuyMultiplier", "PowerDoubler", Words("Multiplier", "加倍"), kButter,
         store->multiplierIndicators, store->MultiplierCostText},
        {"Fly", "BuyFlyPower", "PowerJetPack", Words("Jet pack", "飞行背包"), kMint, store->flyIndicators,
         store->FlyCostText},
        {"Jump", "BuyJumpPower", "PowerShoe", Words("Jump shoes", "弹跳鞋"), kBlush, store->jumpIndicators,
         store->JumpCostText},
    };
    // The rows go down the page at y 154, 38, -78 and -194.
    for (float y = 154; const Power& power : powers) {
        AddPowerRow(page, power, y);
        y -= kRowStep;
    }
    AddBackButton(panels.Store, "Back");
    BindButtons(store, &StoreMenu::OnButtonClick);
}

}  // namespace fw::content::menus
