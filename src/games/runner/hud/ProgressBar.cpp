/*
 * Drains the bar of the power-up in use and has the player switch that power off once it is empty.
 */
#include "games/runner/hud/ProgressBar.h"

#include "engine/ui/Sprite.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/player/PlayerController.h"

namespace fw {
namespace {

/// True once the bar is empty.
bool Drain(Sprite& bar, float duration) {
    constexpr float kFramesPerUnit = 500;
    // A duration of 2 takes off 1/1000 a frame, so a full bar lasts about 1000 frames, whatever
    // the frame rate.
    bar.SetFillAmount(bar.FillAmount() - 1 / (duration * kFramesPerUnit));
    return bar.FillAmount() == 0;
}

}  // namespace

void ProgressBar::Update() {
    if (IngameUiControl::isPause) return;
    PlayerController& playerScript = *PlayerController::Instance();
    // One bar drains at a time: with magnet and multiplier both on, the multiplier waits.
    if (playerScript.isMagnetIndicator) {
        if (Drain(*magnetProgressBar, MagnetValue)) playerScript.switchOffMagnet();
    } else if (playerScript.isMultiplierIndicator) {
        if (Drain(*multiplierProgressBar, MultiplerValue)) playerScript.switchOffMultiplier();
    } else if (playerScript.isFlyModeIndicator) {
        if (Drain(*flyModeProgressBar, JetpackValue)) playerScript.JetPackPowerReset();
    } else if (playerScript.isJumpModeIndicator) {
        if (Drain(*jumpModeProgressbar, DoubleJumpValue)) playerScript.PowerJumpReset();
    }
}

}  // namespace fw
