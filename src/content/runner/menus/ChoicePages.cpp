/*
 * Builds the two pages on which the player picks a level and a way to steer. Both lay out wide
 * tiles with AddChoice, add a way back, and bind the buttons to the page's menu component last,
 * when the buttons are in place. The names of the tiles tell the handler what was picked, while
 * the captions are only for the player.
 */
#include "content/runner/menus/PageParts.h"
#include "content/runner/menus/Pages.h"
#include "games/runner/menus/PlainMenus.h"

namespace fw::content::menus {

using namespace kit;

namespace {

/// A big tile with a picture over a word.
void AddChoice(SceneNode* page, std::string name, const std::string& picture, std::string caption,
               const Color& color, float x, float width) {
    // The tile's own caption stays empty, because the word is added below as a label with its own
    // place and size. Picture and label shrink with the tile: a width of 256 gives 202 and 206.
    SceneNode* tile = AddTileButton(page, std::move(name), "", color, {x, -20}, {width, 330})->Node();
    AddIcon(tile, picture, {0, 38}, width - 54);
    AddLabel(tile, "Caption", std::move(caption), {0, -104}, {width - 50, 54}, 38)->MaxLines = 1;
}

}  // namespace

void BuildLevels(const MenuPanels& panels) {
    constexpr float kWidth = 256;
    // Leaves 12 between tiles 256 wide. The three together take 2 * 268 + 256 = 792 of the page's
    // 916.
    constexpr float kStep = 268;
    SceneNode* page = AddPage(panels.LevelSelectionParent, {916, 500}, Words("Where to?", "去哪里？"), kRose);
    AddChoice(page, "Level1", "MenuLevelCountry", Words("Meadow", "草地"), kLeaf, -kStep, kWidth);
    AddChoice(page, "Level2", "MenuLevelTown", Words("Town", "小镇"), kTangerine, 0, kWidth);
    AddChoice(page, "Level3", "MenuLevelNight", Words("Night", "夜晚"), kViolet, kStep, kWidth);
    // Spelled in capitals here but not on the steering page; each handler gets the name exactly as
    // written.
    AddBackButton(panels.LevelSelectionParent, "BACK");
    BindButtons(AddMenu<levelSelection>(panels.LevelSelectionParent, panels), &levelSelection::OnButtonClick);
}

void BuildControls(const MenuPanels& panels) {
    constexpr float kWidth = 300;
    SceneNode* page = AddPage(panels.ControlSelection, {780, 500}, Words("How to steer?", "怎么玩？"), kMint);
    AddChoice(page, "AccelarationMode", "MenuTilt", Words("Tilt", "倾斜"), kCornflower, -164, kWidth);
    AddChoice(page, "ButtonMode", "MenuButtons", Words("Buttons", "按钮"), kRose, 164, kWidth);
    AddBackButton(panels.ControlSelection, "Back");
    BindButtons(AddMenu<ControlSelection>(panels.ControlSelection, panels), &ControlSelection::OnButtonClic);
}

}  // namespace fw::content::menus
