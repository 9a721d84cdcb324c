#pragma once

#include "games/runner/menus/MenuPanels.h"

namespace fw {

/// Opens the menus on the main one, and answers the Escape key. Its node must stay active.
class MainMenuScreens : public MenuComponent {
public:
    enum class MenuScreens {
        mainmenu,
        playerSelectionMenu,
        ControlselectionMenu,
        CredtsMenu,
        ByPopupMenu,
        UnSufficentCoinsMenu,
        LevelSelectionMenu,
        StoreMenu,
        /// The main menu once the exit question has been declined.
        ExitDeclined,
        Missions,
    };

    /// Set by the buttons; it decides where Escape leads.
    static inline MenuScreens currentScreen = MenuScreens::mainmenu;

    /// Hides every panel.
    void DeActive() const;
    /// What Escape does.
    void GoBack() const;

private:
    void Start() override;
    void Update() override;
    /// That panel and the balance.
    void ShowOnly(SceneNode* panel) const;
};

using MenuScreens = MainMenuScreens::MenuScreens;

}  // namespace fw
