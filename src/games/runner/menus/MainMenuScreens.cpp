/*
 * Opens the menu scene on the main panel and steps back through the panels on Escape, guided by a
 * shared record of the current screen. Before a panel is shown all of them are hidden, so it does
 * not matter which were open.
 */
#include "games/runner/menus/MainMenuScreens.h"

#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneNode.h"

namespace fw {

void MainMenuScreens::Start() {
    currentScreen = MenuScreens::mainmenu;
    ShowOnly(Panels.MainMenuParent);
}

void MainMenuScreens::Update() {
    // The buy popup answers the key itself.
    if (Input::WasKeyPressed(Key::Escape) && !Panels.buyPopUp->IsActive()) GoBack();
}

void MainMenuScreens::DeActive() const {
    Switch({Panels.MainMenuParent, Panels.loadingParent, Panels.PlayerSelectionMenu, Panels.ControlSelection,
            Panels.Credits, Panels.buyPopUp, Panels.UnsufficentCoinsForPlayerselection,
            Panels.UnsufficentCoinsMenu, Panels.LevelSelectionParent, Panels.Store, Panels.Coins,
            Panels.Missions, Panels.Exit},
           {});
}

void MainMenuScreens::ShowOnly(SceneNode* panel) const {
    DeActive();
    // The balance is among the panels just hidden, so it has to be turned on again, and only after
    // the hiding.
    Switch({}, {panel, Panels.Coins});
}

void MainMenuScreens::GoBack() const {
    // From the control choice, one Escape shows the levels, a second the characters, and a third
    // reaches the default case, the main panel.
    switch (currentScreen) {
        case MenuScreens::mainmenu: Host::RequestQuit(); break;
        case MenuScreens::ControlselectionMenu:
            ShowOnly(Panels.LevelSelectionParent);
            currentScreen = MenuScreens::LevelSelectionMenu;
            break;
        case MenuScreens::ByPopupMenu: ShowOnly(Panels.PlayerSelectionMenu); break;
        case MenuScreens::LevelSelectionMenu:
            ShowOnly(Panels.PlayerSelectionMenu);
            currentScreen = MenuScreens::playerSelectionMenu;
            break;
        default: ShowOnly(Panels.MainMenuParent);
    }
}

}  // namespace fw
