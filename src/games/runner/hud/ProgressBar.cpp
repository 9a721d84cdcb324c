#include "games/runner/hud/ProgressBar.h"

#include "engine/ui/Sprite.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/player/PlayerController.h"

namespace fw {
namespace {

/// True once the bar is empty.
bool Drain(Sprite& bar, float duration) {
    constexpr float kFramesPerUnit = 500;
    bar.SetFillAmount(bar.FillAmount() - 1 / (duration * kFramesPerUnit));
    return bar.FillAmount() == 0;
}

}  // namespace

void ProgressBar::Update() {
    if (IngameUiControl::isPause) return;
    PlayerController& player = *PlayerController::Instance();
    if (player.isMagnetIndicator) {
        if (Drain(*magnetProgressBar, MagnetValue)) player.switchOffMagnet();
    } else if (player.isMultiplierIndicator) {
        if (Drain(*multiplierProgressBar, MultiplerValue)) player.switchOffMultiplier();
    } else if (player.isFlyModeIndicator) {
        if (Drain(*flyModeProgressBar, JetpackValue)) player.JetPackPowerReset();
    } else if (player.isJumpModeIndicator) {
        if (Drain(*jumpModeProgressbar, DoubleJumpValue)) player.PowerJumpReset();
    }
}

}  // namespace fw
