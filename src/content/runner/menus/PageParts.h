#pragma once

#include "content/kit/Layout.h"
#include "games/runner/menus/MenuPanels.h"

/// What the pages of the runner's menus have in common.
namespace fw::content::menus {

/// Gives the panel its rules, which know all the panels.
template <class Menu>
Menu* AddMenu(SceneNode* panel, const MenuPanels& panels) {
    auto* menu = panel->Add<Menu>();
    menu->Panels = panels;
    return menu;
}

/// Hands the name of each button now below the menu's node to `handler`, which sounds the click.
template <class Menu, class Handler>
void BindButtons(Menu* menu, Handler handler) {
    for (Button* button : menu->Node()->template GetAllInChildren<Button>(true)) {
        button->Sound.clear();
        button->OnClick.Add(menu, [menu, handler, name = button->Node()->Name()] { (menu->*handler)(name); });
    }
}

/// Runs `refresh` at the end of each frame in which the node is active: for pictures that follow the rules.
void KeepFresh(SceneNode* node, Action refresh);
/// Makes the node spring up whenever it is shown, and hands it back.
SceneNode* PopIn(SceneNode* node);

/// A card under a ribbon, low enough to leave the top corners free. Gives the node at the card's middle.
SceneNode* AddPage(SceneNode* panel, const Vector2& size, std::string title, const Color& color);
/// The same over a dimmed scene, for what waits for an answer.
SceneNode* AddQuestion(SceneNode* panel, const Vector2& size, std::string title, const Color& color);
/// In the top left corner.
Button* AddBackButton(SceneNode* panel, std::string name);
/// A cross and a tick, side by side at that height.
void AddAnswers(SceneNode* page, std::string no, std::string yes, float y);
/// A pictogram on a round patch; gives the pictogram.
Sprite* AddRoundel(SceneNode* parent, const std::string& pictogram, const Vector2& at, float diameter,
                   const Color& color);

}  // namespace fw::content::menus
