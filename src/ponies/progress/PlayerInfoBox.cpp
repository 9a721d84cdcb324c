/*
 * Draws a pony's progress, gems, blood and distance, and passes gem changes on to GameManager.
 * Awake looks up the widgets, Start hooks up the buttons and fills everything in, and later calls
 * redraw single parts. Gems, levels and experience are read back from GameManager at each redraw,
 * so a change has to be saved before the box is asked to show it. The blood gauge instead keeps
 * its own numbers, in total and curtotal.
 */
#include "ponies/progress/PlayerInfoBox.h"

#include "core/progress/GameManager.h"
#include "core/progress/Sums.h"
#include "core/services/GameCenterManager.h"
#include "core/services/PyxNativeShare.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ponies/progress/LevelRewardsPopup.h"
#include "tables/PlayerLevelTemplate.h"
#include "tables/PlayerTemplate.h"
#include "toolkit/popups/Dialogs.h"
#include "toolkit/touch/DragObject.h"
#include "toolkit/widgets/JumpyNumber.h"
#include "toolkit/widgets/LabelFadeInout.h"

namespace fw {
namespace {

using ToolUtils::FindComponent;

constexpr const char* kTopLevelRingSprite = "Icon_borad03";
constexpr float kRingTime = 0.3f;

constexpr Color kGainColor{0, 1, 0};
constexpr Color kLossColor{1, 0, 0};
const Vector3 kGainDrift{0, 80, 0};
constexpr float kFlyoutTime = 0.8f;
constexpr int kFlyoutFontSize = 32;

constexpr int kShareReward = 100;
constexpr int kShareRewardString = 1062;
constexpr float kShareNoticeTime = 3;

GameManager& Game() {
    return GameManager::Instance();
}

}  // namespace

PlayerInfoBox* PlayerInfoBox::Generate(int playerKey) {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/Main/PlayerInfoBox",
                                                         SceneNode::Find("UI Root/Screen_Top"), true);
    if (!node) return nullptr;
    auto* box = node->GetOrAdd<PlayerInfoBox>();
    // Start shows the pony of this key, so it has to replace the default 1001 before Start runs.
    box->playerKey = playerKey;
    return box;
}

void PlayerInfoBox::Awake() {
    mLevelLab = FindComponent<Label>(Node(), "LevelNum");
    mInfoBtn = FindComponent<Button>(Node(), "Root");
    mPlayerIcon = FindComponent<Sprite>(Node(), "PlayerIcon");
    mLevelSchedule = FindComponent<Sprite>(Node(), "levelSchedule");
    mLevelScheduleEdge = Node()->FindDescendant("levelScheduleEdge");
    mGemIcon = Node()->FindDescendant("CoinIcon");
    mGemNumLab = FindComponent<JumpyNumber>(Node(), "CoinNum");
    mIconBlood = FindComponent<Sprite>(Node(), "IconBlood");
    mBloodNum = FindComponent<Label>(Node(), "NumBlood");
    mDistanceNum = FindComponent<Label>(Node(), "DistanceNum");
    // ShowRing changes the picture at the top level, so the template's own is kept for ponies
    // below it.
    mNormalRingSprite = mLevelSchedule->SpriteName();
}

void PlayerInfoBox::Start() {
    FindComponent<DragObject>(Node(), "Btn_GetFree")->OnTouchBegin.Add(this, [](DragObject*) {
        UIGetFreeVideo::Show();
        return false;
    });
    auto* board = FindComponent<DragObject>(Node(), "Btn_Board");
    board->OnTouchBegin.Add(this, [](DragObject*) {
        if (GameCenterManager* service = GameCenterManager::Instance()) service->ShowLeaderboard();
        return false;
    });
    board->Node()->SetActive(Game().mPlatform == Platform::Ios);
    mInfoBtn->OnClick.Add(this, [this] { OnClick(); });
    PyxNativeShare::Instance()->onShareSuccess.Add(this, [this](const std::string&) {
        AddGem(kShareReward);
        Game().ShowDialog(kShareRewardString, kShareNoticeTime);
    });

    ResetUI(playerKey);
    total = curtotal = Game().GetLevelTemplate(Game().SelectPlayerKey())->Blood;
    // Taking off 0 just draws the gauge, which the line above has filled.
    ResetBlood(0);
    AddDistance(fmt::format("{:.0f}", Preferences::GetFloat("BestDistance")));
}

void PlayerInfoBox::ResetUI(int key) {
    playerKey = key;
    ShowLevel();
    const std::string& icon = PlayerTemplate::Tem(key)->Icon;
    mPlayerIcon->SetSpriteName(icon);
    mInfoBtn->SetNormalSprite(icon);
    // A ring still running for the previous pony would go on changing the fill that ShowRing sets
    // next.
    Tweens::Kill(mLevelSchedule);
    ShowRing(Game().CalcCurrentLevelSchedule(key));
    mGemNumLab->ResultValue = Game().QueryGemCount();
    // With the current value already at the target there is nothing left to count.
    mGemNumLab->SetCurValue(mGemNumLab->ResultValue);
}

void PlayerInfoBox::ShowLevel() {
    mLevelLab->SetText("LV." + std::to_string(Game().QueryPlayerLevel(playerKey)));
}

void PlayerInfoBox::ShowRing(float fill) {
    const bool isTopLevel = Game().IsPlayerMaxLevel(playerKey);
    mLevelSchedule->SetSpriteName(isTopLevel ? kTopLevelRingSprite : mNormalRingSprite);
    mLevelSchedule->SetFillAmount(isTopLevel ? 1 : fill);
    mLevelScheduleEdge->SetActive(!isTopLevel);
    TurnMarkerToFill();
}

void PlayerInfoBox::TurnMarkerToFill() {
    // A fill of a quarter gives 0 degrees and a half gives -90. The fill is read from the sprite,
    // so the marker also keeps up with a running tween.
    mLevelScheduleEdge->SetLocalEuler({0, 0, 90 - 360 * mLevelSchedule->FillAmount()});
}

void PlayerInfoBox::RunRingTo(float fill, Action onArrived) {
    Tweens::Fill(mLevelSchedule, fill, kRingTime)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { TurnMarkerToFill(); })
        .OnComplete(std::move(onArrived));
}

// The new experience must already be saved, as the target is computed from it. A rise from 70% of
// one level to 20% of a higher one runs from 0.7 to 1, restarts at 0 and runs to 0.2. Climbing
// several levels still takes one lap.
void PlayerInfoBox::ResetExp(bool isLevelUp) {
    Tweens::Kill(mLevelSchedule);
    if (!isLevelUp) {
        RunRingTo(Game().CalcCurrentLevelSchedule(playerKey));
        // The level number is written only in this branch, so after a rise it changes when the
        // ring has filled up.
        ShowLevel();
        return;
    }
    RunRingTo(1, [this] {
        ShowRing(0);
        ResetExp(false);
    });
}

// Saves before showing, since ShowGemChange reads the balance back. AddGem(-5) adds 5 and shows
// "+5".
int PlayerInfoBox::AddGem(int count) {
    const int balance = Game().AddGemCount(SaturatedMagnitude(count));
    ShowGemChange(count, '+', kGainDrift, kGainColor);
    return balance;
}

int PlayerInfoBox::MinusGem(int count) {
    const int balance = Game().MinusGemCount(SaturatedMagnitude(count));
    ShowGemChange(count, '-', -kGainDrift, kLossColor);
    return balance;
}

void PlayerInfoBox::AddGem(SceneNode* start, int count) {
    Game().AddGem(start, count);
}

void PlayerInfoBox::ShowGemGain(int count) {
    ShowGemChange(count, '+', kGainDrift, kGainColor);
}

// A change of 0 leaves the counter alone. Otherwise the counter is given the saved balance itself,
// not `count` added to what it shows, so quick changes in a row cannot make the two drift apart.
void PlayerInfoBox::ShowGemChange(int count, char sign, const Vector3& drift, const Color& color) {
    if (count == 0) return;
    mGemNumLab->ResultValue = Game().QueryGemCount();
    LabelFadeInout::ShowFlyout(mGemNumLab->Node(), kZero, sign + std::to_string(SaturatedMagnitude(count)),
                               drift, color, kFlyoutTime, kFlyoutFontSize);
}

Vector3 PlayerInfoBox::GetGemIconPos() const {
    return mGemIcon->Position();
}

Vector3 PlayerInfoBox::GetPonyIconPos() const {
    return mPlayerIcon->Node()->Position();
}

void PlayerInfoBox::AddDistance(std::string text) {
    mDistanceNum->SetText(std::move(text));
}

void PlayerInfoBox::ResetBlood(int count) {
    curtotal -= count;
    mBloodNum->SetText(fmt::format("{}/{}", curtotal, total));
    // A full gauge of 10 reads "7/10" after ResetBlood(3), with a fill of 0.7. A total of 0 gives
    // an empty icon instead of a division by zero.
    mIconBlood->SetFillAmount(total > 0 ? static_cast<float>(curtotal) / static_cast<float>(total) : 0);
}

void PlayerInfoBox::OnClick() const {
    LevelRewardsPopup::Popup(playerKey);
}

}  // namespace fw
