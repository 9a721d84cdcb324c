#include "games/runner/menus/MainMenuScreens.h"

#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneNode.h"

namespace fw {

void MainMenuScreens::Start() {
    currentScreen = MenuScreens::mainmenu;
    ShowOnly(Panels.Main);
}

void MainMenuScreens::Update() {
    // The buy popup answers the key itself.
    if (Input::WasKeyPressed(Key::Escape) && !Panels.BuyPopup->IsActive()) GoBack();
}

void MainMenuScreens::DeActive() const {
    Switch({Panels.Main, Panels.Loading, Panels.PlayerSelection, Panels.ControlSelection, Panels.Credits,
            Panels.BuyPopup, Panels.UnsufficentCoinsForPlayerselection, Panels.UnsufficentCoinsMenu,
            Panels.LevelSelection, Panels.Store, Panels.Coins, Panels.Missions, Panels.Exit},
           {});
}

void MainMenuScreens::ShowOnly(SceneNode* panel) const {
    DeActive();
    Switch({}, {panel, Panels.Coins});
}

void MainMenuScreens::GoBack() const {
    switch (currentScreen) {
        case MenuScreens::mainmenu: Host::RequestQuit(); break;
        case MenuScreens::ControlselectionMenu:
            ShowOnly(Panels.LevelSelection);
            currentScreen = MenuScreens::LevelSelectionMenu;
            break;
        case MenuScreens::ByPopupMenu: ShowOnly(Panels.PlayerSelection); break;
        case MenuScreens::LevelSelectionMenu:
            ShowOnly(Panels.PlayerSelection);
            currentScreen = MenuScreens::playerSelectionMenu;
            break;
        default: ShowOnly(Panels.Main);
    }
}

}  // namespace fw
