#pragma once

#include "games/runner/menus/MenuPanels.h"

/// The menus that only lead to other panels.
namespace fw {

class MainMenu : public MenuComponent {
public:
    /// "Play", "Credits", "Exit", "Missions", "Store", "More" or "Review".
    void OnButtunClick(std::string_view ButtonName) const;

private:
    void Start() override;
};

class levelSelection : public MenuComponent {
public:
    /// The last choice. Every run takes the same track whatever it is.
    static inline std::string levelName;

    /// "Level1", "Level2", "Level3" or "BACK".
    void OnButtonClick(std::string_view ButtonName) const;
};

class ControlSelection : public MenuComponent {
public:
    /// "AccelarationMode" and "ButtonMode" both start the run; "Back".
    void OnButtonClic(std::string_view ButtonName) const;
};

class CreditsMenu : public MenuComponent {
public:
    /// "Back".
    void OnButtonClick(std::string_view ButtonName) const;
};

class ExitParent : public MenuComponent {
public:
    /// "Yes" or "No".
    void OnButtonClick(std::string_view ButtonName) const;
};

}  // namespace fw
