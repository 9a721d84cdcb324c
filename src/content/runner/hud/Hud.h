#pragma once

#include "content/kit/Layout.h"
#include "games/runner/hud/IngameUiControl.h"

namespace fw::content::runner {

/// The pictures of the four powers and of the throwing star.
void RegisterPowerIcons();

/// The node "IngameUI" with all of the runner's own interface. It calls all that follow.
IngameUiControl* AddHud(const kit::UiScreen& screen);
/// The toast, and the banners of the powers and of the best distance.
void AddBanners(IngameUiControl& ui);
/// The pause menu, the offer to continue, the end menu and their like.
void AddMenus(IngameUiControl& ui);
void AddTutorial(IngameUiControl& ui);

}  // namespace fw::content::runner
