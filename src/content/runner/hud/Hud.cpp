/*
 * Builds the interface seen during a run on the single node "IngameUI". AddHud adds the two
 * components first, and the helpers then make the widgets and store them in the components'
 * fields. The jump, down and throw buttons go past those components and call InputController
 * directly. The pictures of the powers and of the star are models, which RegisterPowerIcons ties
 * to the icon names used here.
 */
#include "content/runner/hud/Hud.h"

#include "content/interface/Trimmings.h"
#include "content/kit/Icons.h"
#include "content/kit/Models.h"
#include "content/runner/props/Treats.h"
#include "games/runner/hud/ProgressBar.h"
#include "games/runner/player/InputController.h"
#include "toolkit/touch/DragObject.h"

namespace fw::content::runner {
namespace {

using namespace kit;

/// Lets the bars of the running powers close ranks.
class Stacked : public Component {
    // Hidden rows are skipped without taking up a step. With the magnet and the shoe running, the
    // magnet sits at 0 and the shoe at -66, though two hidden rows lie between them. Working in
    // LateUpdate lets it see the rows that were switched on or off in the frame's updates.
    void LateUpdate() override {
        constexpr float kStep = 66;
        float y = 0;
        for (SceneNode* row : Node()->Children()) {
            if (!row->IsActive()) continue;
            row->SetLocalPosition({0, y, 0});
            y -= kStep;
        }
    }
};

/// Gives the sprite that drains.
Sprite* AddPowerBar(SceneNode* list, Handle<SceneNode>& indicator, const std::string& icon,
                    const Color& color) {
    indicator = AddGroup(list, icon + "Bar");
    indicator->SetActive(false);
    // The track is 160 wide around x 96, so it begins at 16, while the disc reaches to 32 and
    // overlaps its start. The fill is 12 smaller each way, which leaves a rim of 6 around it.
    AddPicture(indicator, "Track", TrackSkin({160, 36}), {96, 0});
    Sprite* fill = AddPicture(indicator, "Fill", FillSkin({148, 24}, color), {96, 0});
    fill->Fill = FillDirection::LeftToRight;
    AddPicture(indicator, "Disc", CandySkin(Vector2(64), Lighter(color, 0.6f)));
    AddIcon(indicator, icon, {0, 2}, 52);
    return fill;
}

// Each power's row is shared by two components: ui holds the node that is shown or hidden, and
// bars holds the sprite that drains.
void AddScore(IngameUiControl& ui, ProgressBar& bars) {
    SceneNode* corner = AddAnchor(ui.HUD, "Score", Side::TopLeft);
    ui.distanceCountText = AddCounter(corner, "Distance", "IconFlag", {146, -158}, {216, 58});
    ui.multiplierCountText = AddBadge(corner, "Multiplier", "x 1", {280, -158}, 72, kViolet);

    SceneNode* list = AddGroup(corner, "Powers", {50, -232});
    list->Add<Stacked>();
    bars.magnetProgressBar = AddPowerBar(list, ui.magnetIndicator, "PowerMagnet", kCherry);
    bars.multiplierProgressBar = AddPowerBar(list, ui.multiplierIndicator, "PowerDoubler", kViolet);
    bars.flyModeProgressBar = AddPowerBar(list, ui.playerInFlyIndicator, "PowerJetPack", kCornflower);
    bars.jumpModeProgressbar = AddPowerBar(list, ui.playerInJumpIndicator, "PowerShoe", kTeal);
    bars.JetpackValue = 0.6f;
}

/// A button that acts at the press, since a release would come too late. Its move makes the sound.
DragObject* AddControl(SceneNode* parent, const char* name, const char* icon, const Color& color,
                       const Vector2& at, float diameter) {
    Button* button = AddRoundButton(parent, name, icon, color, at, diameter);
    button->Sound.clear();
    return MakeTouchable(button->Node());
}

// Passes the button's name to InputController at the press and again at the release, so the name
// is a key and not just a label. The lambdas keep the bare pointer, so the name must outlive the
// button, as the string literals in AddControls do.
void AddHeldControl(SceneNode* parent, const char* name, const char* icon, const Vector2& at,
                    float diameter) {
    DragObject* control = AddControl(parent, name, icon, kTeal, at, diameter);
    control->OnTouchBegin.Add(control, [name](DragObject*) {
        // The controller is looked up at the touch, so it need not exist yet when the button is
        // built.
        InputController::Static->Down_Button_Action_Perfrom(name);
        return true;
    });
    control->OnTouchEnd.Add(control, [name](DragObject*) {
        InputController::Static->UP_Button_Action_Perfrom(name);
        return true;
    });
}

void AddControls(SceneNode* hud) {
    SceneNode* left = AddAnchor(hud, "Moves", Side::BottomLeft);
    AddHeldControl(left, "Jump", "IconArrowUp", {84, 84}, 132);
    AddHeldControl(left, "Down", "IconArrowDown", {208, 62}, 92);

    // Throwing acts at the press alone, so unlike the held controls it has no handler for the
    // release.
    DragObject* star = AddControl(AddAnchor(hud, "Throwing", Side::BottomRight), "Throw", "PowerStar",
                                  kCornflower, {-84, 84}, 132);
    star->OnTouchBegin.Add(star, [](DragObject*) {
        InputController::ThrowShuriken();
        return true;
    });

    SceneNode* shortcuts = AddAnchor(hud, "Shortcuts", Side::TopRight);
    // The two centres lie 102 apart and the buttons are 92 wide, which leaves 10 between them.
    AddRoundButton(shortcuts, "BtnMain", "IconCastle", kSky, {-58, -62}, 92);
    AddRoundButton(shortcuts, "BtnFashion", "IconDress", kRose, {-58, -164}, 92);
}

}  // namespace

// The shape's function is stored and not called here, so registering an icon does not yet build
// its model.
void RegisterPowerIcons() {
    const auto add = [](const char* sprite, Shape (*make)()) {
        RegisterIcon(sprite, Vector2(96), [=](SceneNode& parent) { AddShape(&parent, "Model", make()); },
                     {.Yaw = 10, .Pitch = 8});
    };
    add("PowerMagnet", Magnet);
    add("PowerDoubler", Doubler);
    add("PowerJetPack", JetPack);
    add("PowerShoe", JumpShoe);
    add("PowerStar", ThrowingStar);
}

IngameUiControl* AddHud(const UiScreen& screen) {
    SceneNode* node = AddLayer(screen.Root, "IngameUI", 5);
    auto* bars = node->Add<ProgressBar>();
    auto* ui = node->Add<IngameUiControl>();
    // Must be set before the helpers run: the score, the controls and the best banner hang on it,
    // and the tutorial keeps a pointer to it. The menus hang on the node itself, so they can show
    // while this group is hidden.
    ui->HUD = AddGroup(node, "HUD");
    AddScore(*ui, *bars);
    AddControls(ui->HUD);
    AddBanners(*ui);
    AddMenus(*ui);
    AddTutorial(*ui);
    return ui;
}

}  // namespace fw::content::runner
