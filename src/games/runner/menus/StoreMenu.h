#pragma once

#include <vector>

#include "core/basics/GameConst.h"
#include "games/runner/menus/MenuPanels.h"

namespace fw {

class Label;

/// Shows the level of each power and the cost of its next upgrade. Its buy buttons sell nothing.
class StoreMenu : public MenuComponent {
public:
    using Indicators = std::vector<Handle<SceneNode>>;

    /// Hidden at first; one shows for each level.
    Indicators MagnetIndicators;
    Indicators multiplierIndicators;
    Indicators flyIndicators;
    Indicators jumpIndicators;
    Handle<Label> MagnetCostText;
    Handle<Label> MultiplierCostText;
    Handle<Label> FlyCostText;
    Handle<Label> JumpCostText;
    /// D wipes all saved progress.
    bool HasDeveloperKeys = GameConst::DEVELOPER_KEYS;

    /// "BuyMagnet", "BuyMultiplier", "BuyJumpPower", "BuyFlyPower" or "Back".
    void OnButtonClick(std::string_view ButtonName) const;

private:
    void Start() override;
    void Update() override;
    void ShowCosts() const;

    /// Of the last refresh of the costs, in seconds since the scene was loaded.
    double lastTime = 0;
};

}  // namespace fw
