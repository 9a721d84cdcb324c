/*
 * Assembles the runner's stand-alone menu scene and registers it with the assets it needs. The
 * panels are made first, all hidden, and every page is then built into its own. The carousel comes
 * before the buy popup, which borrows its buttons, and before the sets, which give it a camera and
 * characters. A refresher on the manager node chooses between the two sets by looking at which
 * panels are open.
 */
#include "content/runner/menus/RunnerMenu.h"

#include "content/kit/Daylight.h"
#include "content/kit/Scenery.h"
#include "content/runner/menus/PageParts.h"
#include "content/runner/menus/Pages.h"
#include "content/runner/menus/Sets.h"
#include "content/runner/worlds/Worlds.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TouchDispatcher.h"
#include "games/runner/menus/MainMenuScreens.h"
#include "games/runner/menus/Playerselection.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace menus;

constexpr const char* kTune = "Audio/Bg_04";

/// Stands in for the page controller that these menus do without.
class MenuOpening : public Component {
    void Start() override {
        TouchDispatcher::SetMultiTouch(false);
        SoundManager::PlayBackgroundMusic(kTune, 1);
    }
};

/// All hidden, until the rules open one.
MenuPanels AddPanels(SceneNode* parent) {
    const auto add = [parent](std::string name) {
        SceneNode* panel = AddGroup(parent, std::move(name));
        panel->SetActive(false);
        return panel;
    };
    // Braced initialisers run in the order written, so this list also fixes the order of the
    // panels under their parent.
    return {.MainMenuParent = add("MainMenu"),
            .loadingParent = add("LoadingPanel"),
            .PlayerSelectionMenu = add("PlayerSelection"),
            .ControlSelection = add("ControlSelection"),
            .Credits = add("CreditsMenu"),
            .buyPopUp = add("BuyPopup"),
            .UnsufficentCoinsForPlayerselection = add("TooFewCoins"),
            .UnsufficentCoinsMenu = add("TooFewCoinsForUpgrade"),
            .LevelSelectionParent = add("LevelSelection"),
            .Store = add("StoreMenu"),
            .Coins = add("TotalCoins"),
            .Missions = add("MissionMenu"),
            .Exit = add("ExitMenu")};
}

/// The parade shows behind the carousel and what it opens, and the lane behind all else.
void AddSets(SceneNode* manager, const MenuPanels& panels, Playerselection& selection) {
    AddDaylight(nullptr, {.HazeRange = {16, 58}, .HazeStrength = 1});
    AddClouds(nullptr, {.Count = 22, .Lowest = 18, .Highest = 44});
    const Handle<SceneNode> lane = AddLane();
    const Handle<SceneNode> parade = AddParade(selection);
    // Hidden at once, so that the parade's camera does not compete with the lane's before the
    // first refresh.
    parade->SetActive(false);
    // The manager carries this because it stays active; a set that is switched off would get no
    // refresh to switch itself on again.
    KeepFresh(manager, [=] {
        const bool isChoosing = panels.PlayerSelectionMenu->IsActive() || panels.buyPopUp->IsActive() ||
                                panels.UnsufficentCoinsForPlayerselection->IsActive();
        parade->SetActive(isChoosing);
        lane->SetActive(!isChoosing);
    });
}

void BuildRunnerMenu() {
    const MenuPanels panels = AddPanels(AddUiRoot().Center);
    SceneNode* manager = SceneNode::Create("Manager");
    manager->Add<MenuOpening>();
    const Handle<MainMenuScreens> screens = AddMenu<MainMenuScreens>(manager, panels);

    Playerselection* selection = BuildSelection(panels);
    BuildBuyPopup(panels, *selection);
    // The same builder serves both panels and tells them apart by comparing the node with the one
    // in `panels`.
    for (SceneNode* panel : {panels.UnsufficentCoinsForPlayerselection, panels.UnsufficentCoinsMenu})
        BuildTooFewCoins(panel, panels, [screens] { screens->GoBack(); });
    // These need nothing but the panels, so their order among themselves does not matter to the
    // carousel.
    for (const auto build : {BuildMain, BuildCoins, BuildLevels, BuildControls, BuildCredits, BuildExit,
                             BuildLoading, BuildStore, BuildMissions})
        build(panels);
    AddSets(manager, panels, *selection);
}

}  // namespace

void RegisterRunnerMenu() {
    // The pages name these icons when they are built and refreshed, so they are registered along
    // with the scene and not inside it.
    RegisterCharacterSprites();
    RegisterTaskPictures();
    // The lane is the first world's.
    std::vector<std::string> heavy = runner::StretchAssets();
    // Keeps the front of the list, which relies on the first world's stretches coming first. A
    // list shorter than this would be padded with empty names.
    heavy.resize(runner::kStretchesPerWorld);
    heavy.emplace_back(kTune);
    Scenes::Register("RunnerMenu", BuildRunnerMenu, heavy);
}

}  // namespace fw::content
