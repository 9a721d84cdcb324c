// What MainScene does when the player arrives: hints and rewards.

#include "core/progress/GameManager.h"
#include "core/utils/DelayAction.h"
#include "engine/ui/Button.h"
#include "ponies/progress/LevelUpPopup.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/progress/RewardsGetEffect.h"
#include "ponies/ring/GameEnterBox.h"
#include "ponies/ring/GuidePlanel.h"
#include "world/MainScene.h"
#include "world/pony/MainPlayer.h"

namespace fw {
namespace {

constexpr float kHintDelay = 1;
/// "Can create your own castle".
constexpr int kBuildHintText = 1094;
constexpr float kBuildHintSeconds = 3;

}  // namespace

void MainScene::OnFinishLoading() {
    PBase::OnFinishLoading();
    ToolUtils::AddDelayAction(this, kHintDelay, [this] { ShowEditorGuide(); });
    ExcuteRewards();
}

void MainScene::ShowEditorGuide() {
    GameManager& game = GameManager::Instance();
    if (game.GetGameGuide() != GameGuide::Second) return;
    GuidePlanel::Show(PData.EditButton->Position(), false, GuidePlanel::Finger_Move::Up);
    SetSceneTouchEnable(true);
    game.ShowDialog(kBuildHintText, kBuildHintSeconds);
}

void MainScene::ExcuteRewards() {
    GameManager& game = GameManager::Instance();
    SetSceneTouchEnable(false);
    game.AddGem(PData.MainPony->Node(), std::exchange(game.LastGemRewardsCount, 0), [this] {
        SetSceneTouchEnable(true);
        if (GameManager::Instance().IsPlayerMaxLevel(PData.MainPony->Key())) {
            OpenGameBoxWhenHasNewGame();
        } else {
            FlyExpReward();
        }
    });
}

void MainScene::FlyExpReward() {
    const auto arrive = [this](int exp) {
        GameManager::Instance().LastExpRewardsCount = 0;
        SetSceneTouchEnable(true);
        if (exp == 0) {
            OpenGameBoxWhenHasNewGame();
        } else {
            GainExp(exp, [this] { OpenGameBoxWhenHasNewGame(); });
        }
    };
    SetSceneTouchEnable(false);
    RewardsGetEffect::Show(GameManager::Instance().LastExpRewardsCount, PData.MainPony->Node(),
                           mPlayerInfoBox->GetPonyIconPos(), arrive, RewardsGetEffect::RewardsType::Exp);
}

void MainScene::GainExp(int exp, Action onDone) {
    const MainPlayer& pony = *PData.MainPony;
    const int oldLevel = pony.Level();
    GameManager::Instance().AddPlayerExp(pony.Key(), exp);
    const bool isLevelUp = pony.Level() != oldLevel;
    mPlayerInfoBox->ResetExp(isLevelUp);
    if (!isLevelUp) {
        if (onDone) onDone();
        return;
    }
    LevelUpPopup::Popup(
        pony.Key(), pony.Level(),
        [this, onDone](int gems) { GameManager::Instance().AddGem(PData.MainPony->Node(), gems, onDone); },
        [this, onDone](bool isBuilding) {
            if (isBuilding) ShakeEditorBtn();
            if (onDone) onDone();
        });
}

void MainScene::InitGameBox() {
    PData.GameBox = GameEnterBox::Generate();
}

void MainScene::OpenGameBoxWhenHasNewGame() {
    if (PData.GameBox && GameManager::Instance().HasLastOpenedGame()) PData.GameBox->Open(true);
}

bool MainScene::DoFirstEnterScene() {
    if (!PData.GameBox || GameManager::Instance().HasEnterGame()) return false;
    SetSceneTouchEnable(false);
    PData.GameBox->Open(true);
    CallAfter("OnFirstEnterSceneGameBoxOpened", kHintDelay, [this] {
        GuidePlanel::Show(PData.GameBox->GetFirstItemPos(), false, GuidePlanel::Finger_Move::Up);
        SetSceneTouchEnable(true);
    });
    return true;
}

void MainScene::IntiBtnPlay() {
    if (const SceneNode* button = SceneNode::Find("BtnPlay")) {
        button->Get<Button>()->OnClick.Add(this, [] { LoadingScene::GotoScene(MainPlayer::kPuzzleScene); });
    }
}

}  // namespace fw
