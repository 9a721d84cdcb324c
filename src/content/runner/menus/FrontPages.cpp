/*
 * Builds the main menu, the coin balance, the credits, the question before leaving and the loading
 * screen, each on the panel made for it. A page with buttons ends by adding its menu component and
 * binding the buttons to that component's handler, which is why this comes after the layout. The
 * balance and the loading screen have no buttons, so they just get the components that keep them
 * up to date.
 */
#include "content/interface/Trimmings.h"
#include "content/kit/Motions.h"
#include "content/ponies/Ponies.h"
#include "content/runner/menus/PageParts.h"
#include "content/runner/menus/Pages.h"
#include "core/basics/GameConst.h"
#include "games/runner/menus/LoadingMenu.h"
#include "games/runner/menus/PlainMenus.h"
#include "games/runner/menus/TotalCoins.h"

namespace fw::content::menus {

using namespace kit;

namespace {

// Smaller than the usual round button, for the side links that matter less than playing.
constexpr float kSmallButton = 80;

/// A round button with its word across its foot.
Button* AddCaptionedButton(SceneNode* parent, std::string name, const std::string& pictogram,
                           std::string caption, const Color& color, const Vector2& at, float diameter) {
    // The word is centred at 0.45 of the diameter below the middle, just inside the rim at 0.5. A
    // button of 136 gets its word at about -61, in a box 150 wide, and the text grows with the
    // button.
    Button* button = AddRoundButton(parent, std::move(name), pictogram, color, at, diameter);
    AddLabel(button->Node(), "Caption", std::move(caption), {0, -diameter * 0.45f}, {diameter + 14, 44},
             diameter * 0.21f)
        ->MaxLines = 1;
    return button;
}

}  // namespace

void BuildMain(const MenuPanels& panels) {
    SceneNode* title =
        PopIn(AddGroup(AddAnchor(panels.MainMenuParent, "Top", Side::Top), "Title", {0, -112}));
    // The logo bobs on its own node inside the group that pops in, so the two motions do not write
    // to the same node.
    Bob(AddIcon(title, LogoSprite(), {0, -6}, 480)->Node(), 4, 3);

    SceneNode* left = AddAnchor(panels.MainMenuParent, "BottomLeft", Side::BottomLeft);
    // These two stand 152 apart, so that their caption boxes, each 150 wide, do not meet.
    AddCaptionedButton(left, "Missions", "MenuList", Words("Missions", "任务"), kViolet, {92, 92}, 136);
    AddCaptionedButton(left, "Store", "IconShop", Words("Store", "商店"), kRose, {244, 92}, 136);

    SceneNode* play = AddAnchor(panels.MainMenuParent, "BottomRight", Side::BottomRight, {-124, 122});
    // The rays are laid beside the button and not under it, so they do not pulse along with it.
    AddRays(play, {}, 300);
    Pulse(AddCaptionedButton(play, "Play", "IconPlay", Words("Play", "开始"), kLeaf, {}, 180)->Node(), 0.04f,
          1.4f);

    AddRoundButton(AddAnchor(panels.MainMenuParent, "TopLeft", Side::TopLeft), "Exit", "MenuDoor", kTangerine,
                   {kCornerInset, -kCornerInset});
    SceneNode* column = AddAnchor(panels.MainMenuParent, "TopRight", Side::TopRight, {-58, -150});
    AddRoundButton(column, "Credits", "IconInfo", kViolet, {}, kSmallButton);
    // Grouped so that one switch can hide both links. They are spaced by the least touch size, not
    // by their smaller diameter, to keep fingers from hitting the wrong one.
    SceneNode* links = AddGroup(column, "Links");
    AddRoundButton(links, "More", "IconMore", kViolet, {0, -kLeastTouchSize}, kSmallButton);
    AddRoundButton(links, "Review", "IconLike", kViolet, {0, -2 * kLeastTouchSize}, kSmallButton);
    // An empty address begins with its end mark, so both links are then hidden, the review too.
    // The pointer itself must not be null.
    links->SetActive(*GameConst::STORE_APP_MORE_URL != '\0');

    BindButtons(AddMenu<MainMenu>(panels.MainMenuParent, panels), &MainMenu::OnButtunClick);
}

void BuildCoins(const MenuPanels& panels) {
    // The balance has a layer of its own at the popups' depth, so it does not depend on the page
    // that is open.
    SceneNode* corner = AddAnchor(AddLayer(panels.Coins, "Layer", kPopupDepth), "TopRight", Side::TopRight);
    panels.Coins->Add<TotalCoins>()->TotalCoinstext =
        AddCounter(corner, "Balance", "IconCoin", {-122, -54}, {208, 60});
}

void BuildCredits(const MenuPanels& panels) {
    SceneNode* page = AddPage(panels.Credits, {780, 560}, Words("Credits", "制作"), kSky);
    AddIcon(page, LogoSprite(), {0, 112}, 340);
    AddText(page, "Makers", Words("Made with love by the Fernwhistle team", "由蕨笛小马团队用心制作"), {0, 4},
            {640, 44}, 32);
    AddText(page, "Lettering",
            Words("Lettering: Comic Neue and WenQuanYi Micro Hei", "字体：Comic Neue、文泉驿微米黑"),
            {0, -38}, {640, 34}, 24);
    AddLabel(page, "Thanks", Words("Thank you for playing!", "谢谢你来玩！"), {0, -92}, {640, 56}, 40,
             kButter);
    // Eight ponies, keys 1001 to 1008, stand centred from x -287 to 287. Each bobs an eighth of a
    // turn apart from the one before, so a wave runs along the row.
    for (int i = 0; i < 8; ++i) {
        const auto place = static_cast<float>(i);
        Bob(AddIcon(page, PonyPortraitSprite(1001 + i), {(place - 3.5f) * 82, -180}, 84)->Node(), 6, 1.6f,
            -place / 8);
    }
    AddBackButton(panels.Credits, "Back");
    BindButtons(AddMenu<CreditsMenu>(panels.Credits, panels), &CreditsMenu::OnButtonClick);
}

void BuildExit(const MenuPanels& panels) {
    SceneNode* page = AddQuestion(panels.Exit, {600, 500}, Words("Goodbye?", "再见？"), kRose);
    Sway(AddIcon(page, "IconPony", {-84, 76}, 160)->Node(), 6, 2.2f);
    AddIcon(page, "MenuDoor", {96, 76}, 150);
    AddText(page, "Question", Words("Do you want to leave the game?", "要退出游戏吗？"), {0, -40}, {480, 50});
    // "No" and "Yes" are the names that reach the handler.
    AddAnswers(page, "No", "Yes", -140);
    BindButtons(AddMenu<ExitParent>(panels.Exit, panels), &ExitParent::OnButtonClick);
}

void BuildLoading(const MenuPanels& panels) {
    // Laid from back to front: the sky, the rainbow, the clouds, and then the medal with its
    // runner.
    AddSkyBackdrop(panels.loadingParent, "Sky");
    AddPicture(panels.loadingParent, "Rainbow", "Rainbow", {0, -232})->SetPivot(Side::Bottom);
    AddDriftingClouds(panels.loadingParent);
    AddTwinkles(panels.loadingParent, {0, 140}, {1500, 400}, 14, kSnow);
    // Three banks side by side cover the width. Their pivot is at the bottom, so y -365 is where
    // they rest, whatever their height.
    for (const float x : {-640.0f, 0.0f, 640.0f})
        AddPicture(panels.loadingParent, "Clouds", "CloudBank", {x, -365})->SetPivot(Side::Bottom);

    AddPicture(panels.loadingParent, "Medal", CandySkin(Vector2(230), kLilac));
    Bob(AddIcon(panels.loadingParent, "IconRun", {0, 8}, 160)->Node(), 8, 0.5f);
    AddLabel(panels.loadingParent, "Label", Words("Ready, steady...", "预备……"), {0, -220}, {600, 70}, 52);
    panels.loadingParent->Add<LoadingMenu>();
    // The spinner is 330 wide around a medal of 230, so it shows as a ring. Its node is handed
    // over for the component to turn.
    panels.loadingParent->Add<LoadingRotation>()->LoadinBg =
        AddIcon(panels.loadingParent, "MenuSpinner", {}, 330)->Node();
}

}  // namespace fw::content::menus
