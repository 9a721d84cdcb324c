/*
 * Gives the menus their click sound, their panel switching and the way back to the carousel, which
 * also resets the screen that Escape and swipes go by.
 */
#include "games/runner/menus/MenuPanels.h"

#include "engine/scene/SceneNode.h"
#include "games/runner/menus/MainMenuScreens.h"
#include "games/runner/view/SoundController.h"

namespace fw {

void MenuComponent::Click() {
    SoundController::playSoundFromName("Click");
}

void MenuComponent::Switch(PanelList off, PanelList on) {
    // Hiding comes first, so a panel in both lists ends up shown.
    for (SceneNode* panel : off) panel->SetActive(false);
    for (SceneNode* panel : on) panel->SetActive(true);
}

void MenuComponent::ReturnToSelection(SceneNode* panel) const {
    Switch({panel}, {Panels.PlayerSelectionMenu});
    MainMenuScreens::currentScreen = MenuScreens::playerSelectionMenu;
}

}  // namespace fw
