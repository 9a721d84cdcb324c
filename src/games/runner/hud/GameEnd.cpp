#include "games/runner/hud/GameEnd.h"

#include "core/GameLayers.h"
#include "core/basics/GameConst.h"
#include "core/progress/GameManager.h"
#include "core/services/GameCenterManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/DataType.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/view/SoundController.h"

namespace fw {
namespace {

/// The share of the gap that a count closes in each frame.
constexpr float kCountRate = 0.2f;
constexpr float kTrackClearSeconds = 1;

}  // namespace

bool GameEnd::Count::Advance(Label& label) {
    const float before = std::exchange(Shown, Lerp(Shown, Target, kCountRate));
    if (Target - Shown < 1 || Shown == before) Shown = Target;
    label.SetText(std::to_string(std::lround(Shown)));
    return Shown == Target;
}

void GameEnd::Start() {
    const IngameUiControl& hud = *IngameUiControl::Instance();
    mCoins.Target = static_cast<float>(hud.addCoins);
    DataType::Add(DataType::TotalCoins, hud.addCoins);
    mDistance.Target = hud.inGameDistance;
    BestScore();
    Preferences::Save();

    buttonGroup->SetActive(false);
    finalCoins->SetText("0");
    finalScore->SetText("0");
    for (SceneNode* obstacles : SceneNode::FindAllWithTag(kDestroyTag))
        obstacles->DestroyAfter(kTrackClearSeconds);
}

void GameEnd::BestScore() {
    const bool isRecord = DataType::SavedBestDistance() < mDistance.Target;
    newBestScore_Image->SetActive(isRecord);
    if (isRecord) Preferences::SetFloat(DataType::BestDistance, mDistance.Target);
    if (isRecord && GameManager::Instance().mPlatform == Platform::Ios) {
        GameCenterManager::Instance()->ReportScore(GAME_CENTER::COIN,
                                                   GameManager::Instance().QueryGemCount());
        GameCenterManager::Instance()->ReportScore(GAME_CENTER::MAX_DISTANCE,
                                                   static_cast<int>(mDistance.Target));
    }
    mBest.Shown = mBest.Target = DataType::SavedBestDistance();
    mBest.Advance(*bestScore);
    silentScoreUpload.Raise();
}

void GameEnd::Update() {
    switch (currentState) {
        case endMenuStates::DistanceCount:
            if (mDistance.Advance(*finalScore)) currentState = endMenuStates::coinCount;
            break;
        case endMenuStates::coinCount:
            if (mCoins.Advance(*finalCoins)) currentState = endMenuStates::BestScoreCount;
            break;
        case endMenuStates::BestScoreCount:
            if (mBest.Advance(*bestScore)) currentState = endMenuStates::showButtons;
            break;
        case endMenuStates::showButtons:
            showButtons();
            currentState = endMenuStates::none;
            break;
        case endMenuStates::none: break;
    }
}

void GameEnd::ChangeScoreCount(int newScoreCount) const {
    finalScore->SetText(std::to_string(newScoreCount));
}

void GameEnd::showButtons() const {
    SoundController::Static->coinsCount->SetEnabled(false);
    buttonGroup->SetActive(true);
}

}  // namespace fw
