/*
 * Drives the display in each frame and answers the buttons by name. While the pony runs, Update
 * adds up the distance. A fall opens the offer through ContinueScreen, which leads either to
 * BuyContinue and back into the run, or to GameEnd by "Okay" or by the count-down running out.
 * GameEnd and "Home" both pay through RaiseReward, which closes the run; from then on mIsRunClosed
 * blocks further offers, purchases of time and pauses by Escape.
 */
#include "games/runner/hud/IngameUiControl.h"

#include "core/basics/GameConst.h"
#include "core/pages/PMiniGame.h"
#include "core/progress/GameManager.h"
#include "core/services/GameCenterManager.h"
#include "core/utils/Native.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/DataType.h"
#include "games/runner/actors/coinControl.h"
#include "games/runner/hud/ProgressBar.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/track/GameController.h"
#include "games/runner/view/SoundController.h"
#include "games/runner/view/curverSetter.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "toolkit/popups/UIPause.h"

namespace fw {
namespace {

constexpr float kDistancePerFrame = 0.4f;
/// Each offer of a run costs this much more than the one before.
constexpr int kContinuePrice = 500;
constexpr float kBestBannerDelay = 2;

// Any other page gives 0, which leaves only the second draw in RaiseReward as the reward.
int RewardFactor(std::string_view page) {
    if (page == "P001") return 10;
    if (page == "P002") return 20;
    if (page == "P003") return 30;
    return page == "P004" || page == "P005" ? 50 : 0;
}

}  // namespace

void IngameUiControl::Awake() {
    EngineSingleton::Awake();
    Static = this;
    // Static values outlast the scene, so a new run would otherwise begin with the last one's
    // magnet, fall or pause.
    coinControl::isONMagetPower = isGameEnd = isPause = false;
    progressBarScript = Node()->Get<ProgressBar>();
}

void IngameUiControl::Start() {
    multiplierValue = DataType::BaseMultiplier();
    continueCoins = kContinuePrice;
    CallAfter("ShowHighestIndicatorAnim", kBestBannerDelay, [this] { ShowHighestIndicatorAnim(); });
    PMiniGame::OnClickPauseCall.Add(this, [this] { OnButtonClick("Pause"); });
    UIPause::OnPauseChanged.Add(this, [this](bool paused) {
        isPause = paused;
        RefreshWorldBend();
    });
}

void IngameUiControl::Update() {
    totalCoinsAtContinueScreen->SetText(std::to_string(GameManager::Instance().QueryGemCount()));
    if (!isGameEnd) {
        Completed_MissionsIndications();
        Multiplier_IngameCount();
        // The distance grows by the frame and not by time, so a time scale of 0 would not stop it;
        // the flag has to.
        if (!isPause && !mIsRunClosed) Distance_IngameCount();
    } else if (InGameAnimator->CurrentState() == "finish") {
        // Whether the box is still up or has made way for the not-enough-gems panel.
        GameEnd();
    }
    if (Input::WasKeyReleased(Key::Escape)) OnEscape();
}

void IngameUiControl::Multiplier_IngameCount() const {
    multiplierCountText->SetText("x " + std::to_string(multiplierValue));
}

void IngameUiControl::Distance_IngameCount() {
    GameManager& game = GameManager::Instance();
    // With a multiplier of 2 each frame adds 0.8, so 100 frames make 80, shown as "000080".
    game.mTotalDistance = inGameDistance += static_cast<float>(multiplierValue) * kDistancePerFrame;
    distanceCountText->SetText(fmt::format("{:06}", std::lround(inGameDistance)));
    if (game.mPlayerInfo) game.mPlayerInfo->AddDistance(distanceCountText->Text());
}

void IngameUiControl::OnEscape() {
    Log::Info("Escaped pressed ");
    // A pause begun behind the touch mask could not be ended by touch, and would outlast a scene switch.
    if (PBase::IsLoading || !GameManager::Instance().Pbase->IsSceneTouchEnabled()) return;
    // A paid run waits for its switch to the hub, which a pause would hold up and "Resume" would undo.
    if (mIsRunClosed) return;
    if (Time::Scale() != 0) {
        // Popups open and close on game time, so one over the pause menu would cover it for good.
        if (SceneNode::FindAllOfType<PopupBoxBase>().empty()) OnButtonClick("Pause");
        return;
    }
    // The pause may have been opened as a popup or by this display, so the boxes are closed
    // through their own button before this display's state is put back.
    for (UIPause* box : SceneNode::FindAllOfType<UIPause>()) box->OnButtonClick("BtnPlayAgain");
    OnButtonClick("PlayAgain");
}

void IngameUiControl::SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    isPause = paused;
    ResumeMenuParent->SetActive(paused);
    // After a fall the head-up display stays hidden even when a pause ends.
    HUD->SetActive(!paused && !isGameEnd);
    RefreshWorldBend();
}

void IngameUiControl::RefreshWorldBend() const {
    GameController::Static->Node()->Get<curverSetter>()->SetEnabled(!isPause && !isGameEnd);
}

void IngameUiControl::ContinueScreen() {
    isGameEnd = true;
    HUD->SetActive(false);
    RefreshWorldBend();
    // A fall after the payout still stops the display, but brings no offer.
    if (mIsRunClosed) return;
    continueScreen->SetActive(true);
    // The machine starts again from "waiting", leaving where the last offer's count-down ended.
    InGameAnimator->SetEnabled(false);
    InGameAnimator->SetEnabled(true);
    InGameAnimator->SetTrigger("CountinueBoXMoving");
    // The count starts at 1 and rises with each offer, so the prices run 500, 1000, 1500.
    const int price = countinueCount++ * kContinuePrice;
    continueCoins = static_cast<float>(price);
    cointinueCost->SetText(std::to_string(price));
}

void IngameUiControl::BuyContinue() {
    // A press that arrives after the offer has closed must neither revive the pony nor charge for
    // it.
    if (!continueScreen->IsActive()) return;
    const int price = static_cast<int>(continueCoins);
    // A balance equal to the price is enough: 500 gems buy an offer of 500.
    if (price > GameManager::Instance().QueryGemCount()) return UnsufficeCoins();
    continueScreen->SetActive(false);
    PlayerController::Instance()->RespwanPlayer();
    Log::Info("Call Respwan method from Player Controller");
    isGameEnd = false;
    HUD->SetActive(true);
    GameManager::Instance().MinusGem(price);
}

// isGameEnd stays set, so Update goes on watching the count-down and can still end the run from
// this panel.
void IngameUiControl::UnsufficeCoins() const {
    continueScreen->SetActive(false);
    unSufficentCoins->SetActive(true);
}

void IngameUiControl::GameEnd() {
    // Update calls this in every frame while the count-down stands at "finish"; only the first
    // call may get through.
    if (mIsRunClosed) return;
    HUD->SetActive(false);
    // Must come before the menu opens, because the menu reads addCoins when it starts.
    RaiseReward(RewardFactor(GameManager::Instance().QueryScene()));
    GameEndMenuParent->SetActive(true);
}

void IngameUiControl::RaiseReward(int factor) {
    // Only the first call draws: at factor 10, draws of 12 and 30 make 150. A later one, such as
    // "Home" from the end menu, raises the same amount again.
    if (!mIsRunClosed) {
        addCoins = factor * Random::Range(5, 20);
        addCoins += Random::Range(10, 50);
    }
    CloseRun();
    actionGameEnd.Raise(static_cast<float>(addCoins));
}

void IngameUiControl::CloseRun() {
    mIsRunClosed = true;
    continueScreen->SetActive(false);
    unSufficentCoins->SetActive(false);
}

// Branches that return early play no click, and an unknown name does nothing.
void IngameUiControl::OnButtonClick(std::string_view ButtonName) {
    if (ButtonName == "YesBtn") return BuyContinue();
    if (ButtonName == "Okay") return GameEnd();
    if (ButtonName == "FbShare") {
        faceBookShare.Raise();
        return Log::Info("Best score: {}", Preferences::GetFloat("BestScore"));
    }
    if (ButtonName == "LeaderBoard") {
        if (GameManager::Instance().mPlatform == Platform::Ios)
            GameCenterManager::Instance()->ShowLeaderboard();
        return;
    }

    if (ButtonName == "Pause" || ButtonName == "PlayAgain") {
        SetPaused(ButtonName == "Pause");
    } else if (ButtonName == "Home") {
        // Ended first, since a pause would hold up the change of scene after the payout.
        SetPaused(false);
        RaiseReward(1);
    } else if (ButtonName == "Resume") {
        // This loads the scene "P001"; the button that ends a pause is "PlayAgain".
        LoadingScene::GotoScene("P001");
    } else if (ButtonName == "Restart") {
        SetPaused(false);
        GameEndMenuParent->SetLocalScale(kZero);
        continueScreen->SetActive(false);
        loadingParent->SetActive(true);
    } else if (ButtonName == "FbLike") {
        ToolUtils::OpenURL(GameConst::FACEBOOK_URL);
    } else {
        return;
    }
    SoundController::playSoundFromName("Click");
}

}  // namespace fw
