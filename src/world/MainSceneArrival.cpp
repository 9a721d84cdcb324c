// What MainScene does when the player arrives: hints and rewards.

#include "core/progress/GameManager.h"
#include "core/utils/DelayAction.h"
#include "engine/ui/Button.h"
#include "ponies/progress/RewardChain.h"
#include "ponies/ring/GameEnterBox.h"
#include "ponies/ring/GuidePlanel.h"
#include "world/MainScene.h"
#include "world/pony/MainPlayer.h"

namespace fw {
namespace {

// Seconds that both pointing hints wait: the one at the edit button and the one at the ring's
// first game.
constexpr float kHintDelay = 1;
/// "Can create your own castle".
constexpr int kBuildHintText = 1094;
constexpr float kBuildHintSeconds = 3;

}  // namespace

void MainScene::OnFinishLoading() {
    PBase::OnFinishLoading();
    ToolUtils::AddDelayAction(this, kHintDelay, [this] { ShowEditorGuide(); });
    ExcuteRewards(
        *this, *PData.MainPony, [this](bool isBuilding) { OnItemGift(isBuilding); },
        [this] { OpenGameBoxWhenHasNewGame(); });
}

// Reads the guide step only when the delay is over, so what counts is the step the player has
// reached by then. At any step but Second, nothing here changes.
void MainScene::ShowEditorGuide() {
    GameManager& game = GameManager::Instance();
    if (game.GetGameGuide() != GameGuide::Second) return;
    GuidePlanel::Show(PData.EditButton->Position(), false, GuidePlanel::Finger_Move::Up);
    SetSceneTouchEnable(true);
    game.ShowDialog(kBuildHintText, kBuildHintSeconds);
}

void MainScene::GainExp(int exp) {
    // Qualified because the bare name would find this method, which hides the free function and
    // takes only one argument.
    fw::GainExp(*this, *PData.MainPony, exp, [this](bool isBuilding) { OnItemGift(isBuilding); });
}

void MainScene::OnItemGift(bool isBuilding) {
    if (isBuilding) ShakeEditorBtn();
}

void MainScene::InitGameBox() {
    PData.GameBox = GameEnterBox::Generate();
}

void MainScene::OpenGameBoxWhenHasNewGame() {
    // The handle stays empty unless InitGameBox has run, so a world without the ring does nothing
    // here.
    if (PData.GameBox && GameManager::Instance().HasLastOpenedGame()) PData.GameBox->Open(true);
}

// True means that the ring was told to open and touch is off until the delayed call turns it on
// again; false means that nothing was changed.
bool MainScene::DoFirstEnterScene() {
    if (!PData.GameBox || GameManager::Instance().HasEnterGame()) return false;
    SetSceneTouchEnable(false);
    PData.GameBox->Open(true);
    // Cancelling this call would leave touch switched off.
    CallAfter("OnFirstEnterSceneGameBoxOpened", kHintDelay, [this] { OnFirstEnterSceneGameBoxOpened(); });
    return true;
}

void MainScene::OnFirstEnterSceneGameBoxOpened() {
    GuidePlanel::Show(PData.GameBox->GetFirstItemPos(), false, GuidePlanel::Finger_Move::Up);
    SetSceneTouchEnable(true);
}

void MainScene::IntiBtnPlay() {
    if (const SceneNode* button = SceneNode::Find("BtnPlay")) {
        button->Get<Button>()->OnClick.Add(this, OnClickBtnPlay);
    }
}

void MainScene::OnClickBtnPlay() {
    LoadingScene::GotoScene(MainPlayer::kPuzzleScene);
}

}  // namespace fw
