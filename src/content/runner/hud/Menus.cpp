/*
 * Builds the boxes that come up over a run: the pause, the offer to continue, the lack of gems and
 * the end, and also the loading cover. AddMenu makes each box switched off and stores it in a
 * field of the HUD's control, which can then show it. Clicks come back through Wire to the
 * control's OnButtonClick, with the button's node name as the message. The offer also has a timed
 * clip, run by a state machine on the HUD's node.
 */
#include "content/interface/Trimmings.h"
#include "content/kit/Sparkles.h"
#include "content/runner/hud/Hud.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/animation/Keys.h"
#include "engine/ui/Panel.h"
#include "games/runner/hud/GameEnd.h"
#include "games/runner/view/Visuals.h"

namespace fw::content::runner {
namespace {

using namespace kit;

/// The offer waits until the fall has been seen and the swiping finger has stopped.
constexpr float kOfferDelay = 0.9f;
// The ring, the number and the length of the clip all follow from this, so it can be changed here
// alone.
constexpr float kOfferSeconds = 6;

/// Its name tells the HUD what to do.
Button* Wire(IngameUiControl& ui, Button* button) {
    // The name is copied when the button is wired, so a later renaming of the node has no effect.
    // The control is held by reference and must live as long as its buttons can be clicked. "Home"
    // and "Okay" each occur in two menus, and the click does not tell which one it came from.
    button->OnClick.Add(&ui, [&ui, name = button->Node()->Name()] { ui.OnButtonClick(name); });
    return button;
}

/// For the buttons whose click the HUD plays itself.
void WireSilently(IngameUiControl& ui, Button* button) {
    Wire(ui, button)->Sound.clear();
}

/// Gives the content.
SceneNode* AddMenu(IngameUiControl& ui, Handle<SceneNode>& menu, const char* name, const Vector2& size,
                   std::string title, const Color& color) {
    // The handle is filled first, because the popup frame is built on the node it points to.
    menu = AddGroup(ui.Node(), name);
    menu->SetActive(false);
    return AddPopupFrame(*menu, size, std::move(title), color);
}

void AddPauseMenu(IngameUiControl& ui) {
    SceneNode* content =
        AddMenu(ui, ui.ResumeMenuParent, "ResumeMenu", {700, 400}, Words("Paused", "暂停"), kRose);
    // The names are keys for OnButtonClick and need not match the pictures: the play picture sends
    // "PlayAgain" and the castle sends "Resume".
    WireSilently(ui, AddRoundButton(content, "Home", "IconHome", kTangerine, {-205, -30}, 136));
    WireSilently(ui, AddRoundButton(content, "PlayAgain", "IconPlay", kLeaf, {0, -22}, 204));
    WireSilently(ui, AddRoundButton(content, "Resume", "IconCastle", kSky, {205, -30}, 136));
}

/// Played from the HUD's node, above the box, so that the time left runs on while the box makes way for the
/// not-enough-gems panel.
Ref<AnimationClip> OfferClip(const std::string& box) {
    // The clip lasts 0.9 + 6 = 6.9 seconds. The box fades in from 0.8 to 1.1 and its content grows
    // from 0.9 to 1.25, while the time left falls evenly from 6 to 0.
    constexpr float kEnd = kOfferDelay + kOfferSeconds;
    const Keys<float> left{{kOfferDelay, kOfferSeconds}, {kEnd, 0}};
    // The paths begin at the HUD's node, so they must match the names that AddOffer gives to the
    // ring, the badge and its label.
    const std::string content = box + "/content";
    auto clip = MakeRef<AnimationClip>(kEnd);
    clip->Value(box, Keys<float>{{kOfferDelay - 0.1f, 0}, {kOfferDelay + 0.2f, 1}},
                [](SceneNode& offer, float alpha) { offer.Get<Panel>()->SetAlpha(alpha); })
        .Scale(content,
               Keys<Vector3>{{kOfferDelay, Vector3(0.01f)}, {kOfferDelay + 0.35f, kOne, Ease::OutBack}})
        .Value(content + "/TimeLeft", left,
               [](SceneNode& ring, float seconds) {
                   // At 3.9 seconds into the clip, 3 are left and the ring is half full.
                   ring.Get<Sprite>()->SetFillAmount(seconds / kOfferSeconds);
               })
        .Value(content + "/Seconds/SecondsLeft", left, [](SceneNode& label, float seconds) {
            // Rounding up makes the label start at 6 and still show 1 with half a second left; 0
            // comes only when the time is up.
            label.Get<Label>()->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
        });
    return clip;
}

void AddOffer(IngameUiControl& ui) {
    const Vector2 size(680, 420);
    SceneNode* content =
        AddMenu(ui, ui.continueScreen, "ContinueScreen", size, Words("Keep going?", "继续跑吗？"), kSky);
    // Keeps the box unseen from the moment it is switched on until the clip fades it in.
    ui.continueScreen->Get<Panel>()->SetAlpha(0);
    const Vector2 clock(-160, -10);
    AddPicture(content, "Groove", "LevelGroove", clock, Vector2(230));
    AddPicture(content, "TimeLeft", "LevelRing", clock, Vector2(230))->Fill = FillDirection::Clockwise;
    AddPonyMedal(content, "Pony", clock, 176);
    // The clip looks for "Seconds/SecondsLeft", so the label inside the badge is renamed to fit
    // that path.
    AddBadge(content, "Seconds", "", clock + Vector2(78, -82), 88)->Node()->SetName("SecondsLeft");

    ui.totalCoinsAtContinueScreen = AddCounter(content, "Gems", "IconGem", {136, 62}, {210, 58});
    // The pill is made without a picture or a caption of its own, since it has to hold two icons
    // and a price that is filled in later.
    SceneNode* yes =
        Wire(ui, AddPillButton(content, "YesBtn", "", "", kLeaf, {128, -62}, {290, 128}))->Node();
    AddIcon(yes, "IconPlay", {-88, 3}, 68);
    AddIcon(yes, "IconGem", {-24, 3}, 50);
    ui.cointinueCost = AddLabel(yes, "Price", "", {60, 4}, {112, 60}, 46);
    Wire(ui, AddCloseButton(content, "Okay", size));

    // The trigger works only from "waiting", so a second one during the count cannot start the
    // time afresh. When the clip has run out, the machine rests in "finish", and no transition
    // here leads on from there.
    ui.InGameAnimator = ui.Node()->Add<ClipStateMachine>();
    ui.InGameAnimator->AddState("waiting")
        .AddState("counting", OfferClip(ui.continueScreen->Name()))
        .AddState("finish")
        .OnTrigger("waiting", "CountinueBoXMoving", "counting")
        .OnEnd("counting", "finish");
}

void AddShortOfGems(IngameUiControl& ui) {
    SceneNode* content = AddMenu(ui, ui.unSufficentCoins, "NotEnoughGems", {600, 420},
                                 Words("Not enough gems", "宝石不够"), kPeach);
    for (const float side : {-1.0f, 1.0f}) AddIcon(content, "IconGem", {side * 112, 36}, 84)->SetAlpha(0.3f);
    AddIcon(content, "IconGem", {0, 48}, 124);
    Wire(ui, AddPillButton(content, "Okay", "IconTick", "", kLeaf, {0, -92}, {220, 104}));
}

void AddEndMenu(IngameUiControl& ui) {
    SceneNode* content = AddMenu(ui, ui.GameEndMenuParent, "GameEndMenu", {720, 450},
                                 Words("What a run!", "跑得真棒！"), kGold);
    // The component sits on the menu's own node and not on the content, and is given the labels,
    // the badge and the button group to work with.
    auto* end = ui.GameEndMenuParent->Add<GameEnd>();
    AddRays(content, {-175, -6}, 330, kGold);
    AddPonyMedal(content, "Pony", {-175, -6}, 200);
    const Vector2 row(290, 72);
    // The rows are 72 high and 92 apart, which leaves 20 between them.
    end->finalScore = AddCounter(content, "FinalScore", "IconFlag", {135, 82}, row);
    end->finalCoins = AddCounter(content, "FinalCoins", "IconCoin", {135, -10}, row);
    end->bestScore = AddCounter(content, "BestScore", "IconTrophy", {135, -102}, row);
    end->newBestScore_Image = AddNewBadge(content, "NewBest", {282, -80}, 84);
    end->buttonGroup = AddGroup(content, "Buttons", {0, -228});
    WireSilently(ui, AddRoundButton(end->buttonGroup, "Home", "IconHome", kTangerine, {}, 124));
    AddEffect(*AddGroup(content, "Confetti", {0, 60}),
              {FlatBurst(Motif::Confetti, 40, 520, 30, kCandyColors)});
}

void AddLoadingCover(IngameUiControl& ui) {
    // A layer of its own at the dialogs' depth, instead of a popup frame. It too starts switched
    // off.
    ui.loadingParent = AddLayer(ui.Node(), "Loading", kDialogDepth);
    ui.loadingParent->SetActive(false);
    AddSkyBackdrop(ui.loadingParent, "Sky");
    AddPonyMedal(ui.loadingParent, "Pony", {0, 40}, 200);
    auto* dots = ui.loadingParent->Add<loadingText>();
    dots->loading = AddLabel(ui.loadingParent, "Dots", "", {0, -110}, {200, 80}, 64);
    // The steps that the label is to go through; the label itself starts empty.
    dots->TextArray = {".", "..", "..."};
}

}  // namespace

void AddMenus(IngameUiControl& ui) {
    AddPauseMenu(ui);
    AddOffer(ui);
    AddShortOfGems(ui);
    AddEndMenu(ui);
    AddLoadingCover(ui);
}

}  // namespace fw::content::runner
