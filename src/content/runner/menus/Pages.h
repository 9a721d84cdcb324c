#pragma once

#include "content/kit/Layout.h"
#include "games/runner/menus/MenuPanels.h"

namespace fw {
class Playerselection;
}

/// The pages of the runner's menus. Each fills its own node among `panels` and gives it its rules.
namespace fw::content::menus {

/// The carousel's rules, which still lack the camera and the characters.
Playerselection* BuildSelection(const MenuPanels& panels);
/// After BuildSelection.
void BuildBuyPopup(const MenuPanels& panels, const Playerselection& selection);
void BuildTooFewCoins(SceneNode* panel, const MenuPanels& panels, Action onBack);
void BuildMain(const MenuPanels& panels);
void BuildCoins(const MenuPanels& panels);
void BuildLevels(const MenuPanels& panels);
void BuildControls(const MenuPanels& panels);
void BuildCredits(const MenuPanels& panels);
void BuildExit(const MenuPanels& panels);
void BuildLoading(const MenuPanels& panels);
void BuildStore(const MenuPanels& panels);
void BuildMissions(const MenuPanels& panels);

/// The pictures of tasks that are rendered from the track's props.
void RegisterTaskPictures();

}  // namespace fw::content::menus
