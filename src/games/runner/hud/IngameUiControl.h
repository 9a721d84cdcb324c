#pragma once

#include "core/basics/EngineSingleton.h"

namespace fw {

class ClipStateMachine;
class Label;
class ProgressBar;

/// The runner's head-up display: the distance, banners and toasts, pausing, the offer to continue after a
/// fall, and the end of the run. Its node also carries the ProgressBar.
class IngameUiControl : public EngineSingleton<IngameUiControl> {
public:
    static inline Handle<IngameUiControl> Static;
    /// The pony has fallen, and the offer or the end menu is up.
    static inline bool isGameEnd = false;
    static inline bool isPause = false;
    static inline Event<void()> faceBookShare;

    /// Raised with the run's coin reward.
    Event<void(float)> actionGameEnd;

    Handle<SceneNode> HUD;
    Handle<SceneNode> ResumeMenuParent;
    Handle<SceneNode> GameEndMenuParent;
    Handle<SceneNode> continueScreen;
    Handle<SceneNode> unSufficentCoins;
    Handle<SceneNode> loadingParent;

    Handle<SceneNode> magnetIndicator;
    Handle<SceneNode> multiplierIndicator;
    Handle<SceneNode> playerInFlyIndicator;
    Handle<SceneNode> playerInJumpIndicator;
    Handle<ProgressBar> progressBarScript;

    Handle<Label> distanceCountText;
    Handle<Label> multiplierCountText;
    Handle<Label> missionCompletedText;
    Handle<Label> cointinueCost;
    Handle<Label> totalCoinsAtContinueScreen;
    Handle<Label> powerUpIndicatorText;
    Handle<Label> highestScoreText;

    /// The offer's count-down, on this node so that it runs on behind the not-enough-gems panel:
    /// "CountinueBoXMoving" starts it, and it ends in the state "finish".
    Handle<ClipStateMachine> InGameAnimator;
    /// With the triggers "NewPosition" and "Previous".
    Handle<ClipStateMachine> moveIndicatorAnim;
    /// "ShowPowerUp" and "HidePowerUps".
    Handle<ClipStateMachine> powerIndicatorAnim;
    /// "ShowHighestScore" and "HideHighestScore".
    Handle<ClipStateMachine> highestScoreAnim;

    float inGameDistance = 0;
    int multiplierValue = 1;
    /// The price of the present offer, in gems.
    float continueCoins = 0;
    /// The run's coin reward.
    int addCoins = 0;

    void OnButtonClick(std::string_view ButtonName);
    void ShowPowerIndicatorAnim(std::string text);
    /// Opens the offer after a fall.
    void ContinueScreen();
    /// Opens the end menu and raises the reward, once.
    void GameEnd();
    /// The run has been paid for: no offer and no other reward follows.
    void CloseRun();
    /// The world bends only while the pony runs.
    void RefreshWorldBend() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Multiplier_IngameCount() const;
    void Distance_IngameCount();
    void Completed_MissionsIndications();
    void MissionIndicatorMove_Start() const;
    void HidePowerIndicatorAnim() const;
    void ShowHighestIndicatorAnim();
    void HideHighestIndicatorAnim() const;
    void OnEscape();
    void SetPaused(bool paused);
    void BuyContinue();
    void UnsufficeCoins() const;
    void RaiseReward(int factor);

    int countinueCount = 1;
    bool mIsRunClosed = false;
};

}  // namespace fw
