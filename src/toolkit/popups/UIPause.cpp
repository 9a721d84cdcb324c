/*
 * Opens the two pause popups and ties game time to them. Both share one button handler and one
 * static event, so a listener hears the same signal whichever popup is up. Time stops only after
 * the base class has finished its own end-of-show work.
 */
#include "toolkit/popups/UIPause.h"

#include "core/loading/LoadingScene.h"
#include "core/sound/Common.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

constexpr std::string_view kParent = "UI Root/Screen_Center";

void SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    UIPause::OnPauseChanged.Raise(paused);
}

}  // namespace

UIPause* UIPause::Show() {
    return Open<UIPause>("UI/Game/NodeTemplates/UIPause", kParent);
}

UIGame* UIGame::Show() {
    return Open<UIGame>("UI/Game/NodeTemplates/UIGame", kParent);
}

void UIPause::OnShowedOver() {
    PopupBoxBase::OnShowedOver();
    SetPaused(true);
}

void UIPause::OnButtonClick(const std::string& name) {
    if (name == "BtnPlayAgain" || name == "ButtonClose") {
        Hide({}, false);
    } else if (name == "BtnResume") {
        LoadingScene::GotoScene("P001");
        Hide({}, true);
    } else if (name == "BtnHome") {
        LoadingScene::GotoScene(kHubSceneName);
    } else {
        // An unknown name leaves before time is started, so the game stays paused and no sound
        // plays.
        return;
    }
    SetPaused(false);
    Common::PlaySoundEffect("Common:button");
}

}  // namespace fw
