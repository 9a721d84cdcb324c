/*
 * Turns the names of buttons into panel switches for the main, level, control, credits and exit
 * menus. A handler plays the click, hides its own panel and shows the next; where it also writes
 * the shared current screen, it decides where Escape leads from there. A name that matches nothing
 * only makes the sound.
 */
#include "games/runner/menus/PlainMenus.h"

#include "core/basics/GameConst.h"
#include "core/utils/Native.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "games/runner/menus/MainMenuScreens.h"

namespace fw {
namespace {

/// A button and the level that it stands for.
constexpr std::pair<std::string_view, const char*> kLevels[] = {
    {"Level1", "GamePlay"}, {"Level2", "cityGameplay"}, {"Level3", "NightGameplay"}};

}  // namespace

void MainMenu::Start() {
    // Puts time back to its normal rate, whatever scale was in force before this menu started.
    Time::SetScale(1);
}

void MainMenu::OnButtunClick(std::string_view ButtonName) const {
    Click();
    if (ButtonName == "Play") {
        Switch({Panels.MainMenuParent}, {Panels.PlayerSelectionMenu});
        MainMenuScreens::currentScreen = MenuScreens::playerSelectionMenu;
    } else if (ButtonName == "Credits") {
        Switch({Panels.MainMenuParent}, {Panels.Credits});
        MainMenuScreens::currentScreen = MenuScreens::CredtsMenu;
    } else if (ButtonName == "Exit") {
        // The balance is hidden along with the main panel, which is why "No" has to turn both on
        // again.
        Switch({Panels.MainMenuParent, Panels.Coins}, {Panels.Exit});
    } else if (ButtonName == "Missions") {
        Switch({Panels.MainMenuParent}, {Panels.Missions});
        MainMenuScreens::currentScreen = MenuScreens::StoreMenu;
    } else if (ButtonName == "Store") {
        Switch({Panels.PlayerSelectionMenu, Panels.MainMenuParent}, {Panels.Store});
        MainMenuScreens::currentScreen = MenuScreens::StoreMenu;
    } else if (ButtonName == "More" || ButtonName == "Review") {
        ToolUtils::OpenURL(GameConst::STORE_APP_MORE_URL);
    }
}

void levelSelection::OnButtonClick(std::string_view ButtonName) const {
    Click();
    if (ButtonName == "BACK") ReturnToSelection(Panels.LevelSelectionParent);
    for (const auto& [button, level] : kLevels) {
        if (ButtonName != button) continue;
        // "Level2", for example, stores "cityGameplay". "BACK" matches no row, so the loop does
        // nothing after it.
        levelName = level;
        Switch({Panels.LevelSelectionParent}, {Panels.ControlSelection});
        MainMenuScreens::currentScreen = MenuScreens::ControlselectionMenu;
    }
}

void ControlSelection::OnButtonClic(std::string_view ButtonName) const {
    Click();
    if (ButtonName == "AccelarationMode" || ButtonName == "ButtonMode") {
        // Showing the loading panel is all it takes to start the run: the LoadingMenu on it loads
        // the gameplay scene one second after its own start.
        Switch({Panels.ControlSelection, Panels.Coins}, {Panels.loadingParent});
    } else if (ButtonName == "Back") {
        Switch({Panels.ControlSelection}, {Panels.LevelSelectionParent});
    }
}

void CreditsMenu::OnButtonClick(std::string_view ButtonName) const {
    Click();
    if (ButtonName == "Back") Switch({Panels.Credits}, {Panels.MainMenuParent});
}

void ExitParent::OnButtonClick(std::string_view ButtonName) const {
    Click();
    if (ButtonName == "Yes") {
        Host::RequestQuit();
    } else if (ButtonName == "No") {
        Switch({Panels.Exit}, {Panels.MainMenuParent, Panels.Coins});
        // Under this value Escape takes the default case and shows the main panel again. Under
        // `mainmenu` it would quit at once, although the player has just said no.
        MainMenuScreens::currentScreen = MenuScreens::ExitDeclined;
    }
}

}  // namespace fw
