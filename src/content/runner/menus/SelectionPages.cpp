/*
 * Builds the character carousel and the two kinds of popup it can lead to: the question before
 * buying and the notice of too few coins. The builders hand labels and buttons to Playerselection
 * and buyPopUP, which hold the rules. What depends only on the chosen character is refreshed here
 * each frame through Chosen(), so dots, arrows, portraits and the coin bar follow
 * Playerselection::PlayerIndex without being told.
 */
#include "content/kit/Motions.h"
#include "content/runner/menus/PageParts.h"
#include "content/runner/menus/Pages.h"
#include "content/runner/menus/Sets.h"
#include "games/runner/menus/Playerselection.h"
#include "games/runner/menus/RunnerCharacter.h"
#include "games/runner/menus/TotalCoins.h"

namespace fw::content::menus {

using namespace kit;

namespace {

// Looks the index up at each call; a reference kept from an earlier call would go on showing the
// previous character.
const RunnerCharacter& Chosen() {
    return RunnerCharacter::At(Playerselection::PlayerIndex);
}

/// A dot for each character, with a star on the one that shows.
void AddDots(SceneNode* parent, const Vector2& at) {
    for (int index = 0; index < RunnerCharacter::kCount; ++index) {
        // The 2.5 is the middle of indices 0 to 5, which puts the dots at x -95 to 95. It has to
        // change with the number of characters.
        const Vector2 place = at + Vector2(38 * (static_cast<float>(index) - 2.5f), 0);
        SceneNode* dot = AddPicture(parent, "Dot", CandySkin(Vector2(26), kLilac), place)->Node();
        const Handle<SceneNode> star = PopIn(AddIcon(dot, "IconStar", {0, 2}, 42)->Node());
        KeepFresh(dot, [=] { star->SetActive(index == Chosen().Index); });
    }
}

void AddNamePlate(SceneNode* panel, Playerselection& selection) {
    SceneNode* top = AddAnchor(panel, "Top", Side::Top);
    const Handle<Label> name = AddRibbon(top, "Name", "", {0, -68}, 440);
    selection.PlayerNameText = name;
    // A character without a name wears stars on its ribbon.
    const Handle<SceneNode> stars = AddGroup(top, "Stars", {0, -56});
    for (const float x : {-60.0f, 0.0f, 60.0f}) AddIcon(stars, "IconStar", {x, 0}, 50);
    // Tests the label itself, so the stars follow whatever text was last set on it. The anchor
    // does the refreshing, since the stars hide themselves.
    KeepFresh(top, [=] { stars->SetActive(name->Text().empty()); });
}

void AddTray(SceneNode* panel, Playerselection& selection) {
    SceneNode* bottom = AddAnchor(panel, "Bottom", Side::Bottom, {0, 76});
    SceneNode* tray = PopIn(AddPicture(bottom, "Tray", PatchSkin({720, 136}, kCream))->Node());
    AddDots(tray, {0, 68});
    AddIcon(tray, "IconHeart", {-310, 24}, 46);
    selection.playerDescriptionText = AddText(tray, "Description", "", {-276, 24}, {340, 42}, 30, Side::Left);
    AddIcon(tray, "IconCoin", {-310, -26}, 50);
    selection.PlayerPriceDisplayText =
        AddLabel(tray, "Price", "", {-276, -26}, {340, 52}, 40, kButter, Side::Left);

    // Both buttons share one word, which dips with whichever is pressed.
    SceneNode* choice = AddGroup(tray, "Choice", {212, -2});
    Button* run = AddPillButton(choice, "Select", "IconRun", "", kLeaf);
    Button* buy = AddPillButton(choice, "Buy", "IconLock", "", kGold);
    // Both buttons lie at the same place, and the shared word belongs to neither. Making their
    // common parent the feedback target moves word and button together; the icon shifts left to
    // leave the word its room.
    for (Button* button : {run, buy}) {
        button->FeedbackTarget = choice;
        button->Node()->FindChild("Icon")->SetLocalPosition({-66, 4, 0});
    }
    selection.playButton = run->Node();
    selection.buyButton = buy->Node();
    selection.playOrBuy = AddLabel(choice, "Word", "", {36, 4}, {130, 68}, 48);

    const Handle<SceneNode> levels =
        AddRoundButton(tray, "Levels", "MenuMap", kCornflower, {418, 0}, 96)->Node();
    // The way to the levels is open only while the character on show is owned.
    KeepFresh(tray, [=] { levels->SetActive(Chosen().IsOwned()); });
}

/// The chosen character in a rosette.
void AddChosenPortrait(SceneNode* page, const Vector2& at, float diameter) {
    const Handle<Sprite> portrait = AddRoundel(page, "", at, diameter, kSky);
    // Larger than the 0.76 of the diameter that a roundel gives its picture: at 240 the portrait
    // is about 221 across instead of 182. Its sprite is empty until the first refresh.
    portrait->SetSize(Vector2(diameter * 0.92f));
    KeepFresh(page, [=] { portrait->SetSpriteName(CharacterSprite(Chosen().Index)); });
}

}  // namespace

Playerselection* BuildSelection(const MenuPanels& panels) {
    SceneNode* panel = panels.PlayerSelectionMenu;
    auto* selection = AddMenu<Playerselection>(panel, panels);
    AddNamePlate(panel, *selection);
    AddTray(panel, *selection);
    const Handle<Button> previous = AddRoundButton(panel, "Previous", "IconPrevious", kRose, {-384, 10}, 120);
    const Handle<Button> next = AddRoundButton(panel, "Next", "IconNext", kRose, {384, 10}, 120);
    AddBackButton(panel, "Back");
    // Comes after the tray, the arrows and the back button, as a button added later would not
    // reach OnButtonClick.
    BindButtons(selection, &Playerselection::OnButtonClick);
    KeepFresh(panel, [=] {
        // The row does not wrap round: the first character has no arrow back and the last none
        // forward.
        previous->Node()->SetActive(Chosen().Index > 0);
        next->Node()->SetActive(Chosen().Index < RunnerCharacter::kCount - 1);
    });
    return selection;
}

void BuildBuyPopup(const MenuPanels& panels, const Playerselection& selection) {
    SceneNode* page = AddQuestion(panels.buyPopUp, {660, 500}, Words("Buy this pony?", "买下它吗？"), kRose);
    AddRays(page, {-140, 44}, 320, kGold);
    AddChosenPortrait(page, {-140, 44}, 240);
    const Handle<Label> cost = AddCounter(page, "Cost", "IconCoin", {140, 44}, {250, 76});
    // The price is a static of buyPopUP and is read each frame, so one popup serves whichever
    // character is being bought.
    KeepFresh(page, [=] { cost->SetText(std::to_string(buyPopUP::PlayerCost)); });
    AddAnswers(page, "NO", "YES", -144);

    auto* popup = AddMenu<buyPopUP>(panels.buyPopUp, panels);
    // These are the carousel's own buttons, filled in by AddTray; before BuildSelection there
    // would be nothing to copy.
    popup->SelectBtn = selection.playButton;
    popup->BuyBtn = selection.buyButton;
    BindButtons(popup, &buyPopUP::OnButtonClick);
}

void BuildTooFewCoins(SceneNode* panel, const MenuPanels& panels, Action onBack) {
    SceneNode* page = AddQuestion(panel, {660, 500}, Words("Not enough coins", "金币不够"), kSky);
    // Only the carousel's popup has a character to save for, so it shows the portrait and the
    // progress; the other gets plain bobbing coins.
    if (panel == panels.UnsufficentCoinsForPlayerselection) {
        AddChosenPortrait(page, {176, 70}, 200);
        Sway(AddIcon(page, "IconLock", {240, 4}, 70)->Node(), 8, 1.6f);
        const Handle<Slider> bar = AddBar(page, "Saved", {-68, 44}, {274, 56});
        AddIcon(page, "IconCoin", {-238, 46}, 72);
        const Handle<Label> share = AddText(page, "Share", "", {-68, 104}, {274, 48}, 38);
        KeepFresh(page, [=] {
            const int coins = TotalCoins::getCoinCount();
            // With 300 coins and a price of 1200 the bar stands at 0.25 and the text reads "300 /
            // 1200". Only the bar is clamped; the text keeps the true count.
            bar->SetValue(Clamp01(static_cast<float>(coins) / static_cast<float>(Chosen().Price)));
            share->SetText(std::to_string(coins) + " / " + std::to_string(Chosen().Price));
        });
    } else {
        // The middle coin comes last, after its neighbours. Dividing x by 360 gives the three
        // offsets of -0.25, 0.25 and 0, so that they do not bob in step.
        for (const float x : {-90.0f, 90.0f, 0.0f})
            Bob(AddIcon(page, "IconCoin", {x, 70}, 130)->Node(), 8, 1.5f, x / 360);
    }
    AddText(page, "Advice", Words("Keep running to collect more!", "继续奔跑，收集更多金币吧！"), {0, -58},
            {520, 48});
    Button* okay = AddPillButton(page, "Okay", "IconTick", "", kLeaf, {0, -144}, {220, kButtonSize});
    // This button does not go through BindButtons, which would clear its sound and pass on its
    // name; it has its own click and runs the caller's action directly.
    okay->Sound = "Common:Click";
    okay->OnClick.Add(panel, std::move(onBack));
}

}  // namespace fw::content::menus
