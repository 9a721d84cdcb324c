#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"

namespace fw {

/// The panels of the runner's menu scene.
struct MenuPanels {
    Handle<SceneNode> MainMenuParent;
    Handle<SceneNode> loadingParent;
    Handle<SceneNode> PlayerSelectionMenu;
    Handle<SceneNode> ControlSelection;
    Handle<SceneNode> Credits;
    Handle<SceneNode> buyPopUp;
    Handle<SceneNode> UnsufficentCoinsForPlayerselection;
    /// Nothing opens this one, as upgrades are not on sale.
    Handle<SceneNode> UnsufficentCoinsMenu;
    Handle<SceneNode> LevelSelectionParent;
    Handle<SceneNode> Store;
    /// The balance, which shows beside the other panels.
    Handle<SceneNode> Coins;
    Handle<SceneNode> Missions;
    Handle<SceneNode> Exit;
};

/// What the menus share. Each has a handler that takes the name of a button, and that the scene binds.
class MenuComponent : public Component {
public:
    MenuPanels Panels;

protected:
    using PanelList = std::initializer_list<SceneNode*>;

    static void Click();
    static void Switch(PanelList off, PanelList on);
    /// From `panel` back to the carousel, which takes swipes again.
    void ReturnToSelection(SceneNode* panel) const;
};

}  // namespace fw
