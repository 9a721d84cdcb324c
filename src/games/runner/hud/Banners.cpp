/*
 * Shows the display's three kinds of passing notice: finished tasks, power-ups and the best
 * distance. Each one sets its text, fires the trigger that brings it in and schedules the call
 * that takes it out again. The tasks are polled from Update through stored flags and counters,
 * while the other two are shown on request.
 */
#include "core/progress/GameManager.h"
#include "core/utils/DelayAction.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/DataType.h"
#include "games/runner/hud/IngameUiControl.h"

namespace fw {
namespace {

constexpr float kBannerSeconds = 3;
constexpr float kToastSeconds = 4;

/// The values of a task's flag.
constexpr int kTaskPending = 1;
constexpr int kToastShown = 2;

// A task and the text that announces it. It is due when its flag is pending and its counter, which
// runs downwards, has reached zero or less.
struct Toast {
    const char* Counter;
    const char* Flag;
    int TextId;
    /// Whether it goes away during a pause too.
    bool InRealTime;
};

// clang-format off
constexpr Toast kToasts[] = {
    {DataType::MissionCoinsCount,         "CollectCoins", 1008, true},
    {DataType::MissionMagnetPowerCount,   "MagnetPower",  1009, true},
    {DataType::MissionFlyPowerCount,      "FlyPower",     1010, true},
    {DataType::Mission2XPowerCount,       "X2Power",      1011, true},
    {DataType::MissionJumpPowerCount,     "JumpPower",    1012, false},
    {DataType::MissionRollSlideCount,     "Roll/Slide",   1013, false},
    {DataType::MissionDestroyBarrelCount, "Barrel",       1014, false},
    {DataType::MissionDestroyPotsCount,   "Pots",         1015, false},
    {DataType::MissionJumpCount,          "JumpCount",    1016, true},
};
// clang-format on

}  // namespace

// Shows at most one toast a call, the first due in the table's order; others keep their pending
// flag for a later call.
void IngameUiControl::Completed_MissionsIndications() {
    for (const Toast& toast : kToasts) {
        if (Preferences::GetInt(toast.Flag) != kTaskPending || Preferences::GetInt(toast.Counter) > 0)
            continue;
        // Stored before the toast appears, or the next frame's poll would show it again.
        Preferences::SetInt(toast.Flag, kToastShown);
        missionCompletedText->SetText(GameManager::Instance().GetString(toast.TextId));
        moveIndicatorAnim->SetTrigger("NewPosition");
        const auto hide = [this] { MissionIndicatorMove_Start(); };
        // CallAfter keeps game time, which a pause stops, so such a toast stays up until play goes
        // on.
        if (!toast.InRealTime) return CallAfter("MissionIndicatorMove_Start", kToastSeconds, hide);
        ToolUtils::AddDelayAction(this, kToastSeconds, hide);
        return;
    }
}

void IngameUiControl::MissionIndicatorMove_Start() const {
    moveIndicatorAnim->SetTrigger("Previous");
}

void IngameUiControl::ShowPowerIndicatorAnim(std::string text) {
    powerUpIndicatorText->SetText(std::move(text));
    powerIndicatorAnim->SetTrigger("ShowPowerUp");
    ToolUtils::AddDelayAction(this, kBannerSeconds, [this] { HidePowerIndicatorAnim(); });
}

void IngameUiControl::HidePowerIndicatorAnim() const {
    // Checked because this comes three seconds after the banner, by when the machine may have
    // gone.
    if (powerIndicatorAnim) powerIndicatorAnim->SetTrigger("HidePowerUps");
}

void IngameUiControl::ShowHighestIndicatorAnim() {
    highestScoreText->SetText(std::to_string(std::lround(DataType::SavedBestDistance())));
    highestScoreAnim->SetTrigger("ShowHighestScore");
    CallAfter("HideHighestIndicatorAnim", kBannerSeconds, [this] { HideHighestIndicatorAnim(); });
}

void IngameUiControl::HideHighestIndicatorAnim() const {
    highestScoreAnim->SetTrigger("HideHighestScore");
}

}  // namespace fw
