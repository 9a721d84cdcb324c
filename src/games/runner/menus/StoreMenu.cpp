/*
 * Fills the store panel from saved values. The levels are read once, at the start, and light that
 * many indicators; the costs are read again about once a second, so a cost that is changed
 * elsewhere soon shows without any call to this class.
 */
#include "games/runner/menus/StoreMenu.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"

namespace fw {
namespace {

constexpr double kRefreshInterval = 1;

void ShowLevel(const StoreMenu::Indicators& indicators, std::string_view levelKey) {
    const int level = Preferences::GetInt(levelKey);
    // Ends at the level or at the end of the list, whichever comes first: with five indicators,
    // level 3 lights the first three and level 9 all five. It never turns one off.
    for (int i = 0; i < level && i < std::ssize(indicators); ++i) indicators[i]->SetActive(true);
}

void ShowCost(Label* label, std::string_view costKey, int usualCost) {
    // The usual cost stands in until one is saved under the key; the magnet then reads 1000.
    label->SetText(std::to_string(Preferences::GetInt(costKey, usualCost)));
}

}  // namespace

void StoreMenu::Start() {
    ShowLevel(MagnetIndicators, "MagnetPower");
    ShowLevel(multiplierIndicators, "Multiplier");
    ShowLevel(flyIndicators, "Fly");
    ShowLevel(jumpIndicators, "Jump");
    ShowCosts();
}

void StoreMenu::Update() {
    // Measured from the scene's load, as `lastTime` is, so the first refresh here comes just over
    // a second into the scene.
    if (Time::SinceSceneLoad() - lastTime > kRefreshInterval) {
        lastTime = Time::SinceSceneLoad();
        ShowCosts();
    }
    if (HasDeveloperKeys && Input::IsKeyHeld(LetterKey('D'))) Preferences::DeleteAll();
}

void StoreMenu::ShowCosts() const {
    ShowCost(MagnetCostText, "MagnetCost", 1000);
    ShowCost(MultiplierCostText, "MultiplierCost", 2000);
    ShowCost(FlyCostText, "FlyCost", 3000);
    ShowCost(JumpCostText, "JumpCost", 4000);
}

void StoreMenu::OnButtonClick(std::string_view ButtonName) const {
    Click();
    if (ButtonName == "BuyMagnet") {
        Log::Info("Clicked on buy item1");
    } else if (ButtonName == "BuyMultiplier") {
        Log::Info("Clicked on buy item2");
    } else if (ButtonName == "BuyJumpPower" || ButtonName == "BuyFlyPower") {
        Log::Info("Clicked on buy item3");
    } else if (ButtonName == "Back") {
        Switch({Panels.Store}, {Panels.MainMenuParent});
    }
}

}  // namespace fw
