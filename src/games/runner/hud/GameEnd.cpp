/*
 * Books the result of a run and then plays it back as rising figures. Start does all the storing
 * at once, so the counting in Update is mere display and nothing is lost if the player leaves
 * early. Update works through the states one after another: distance, coins, best distance, and
 * finally the buttons.
 */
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

/// Moves `shown` on towards `target` and writes it on the label; true once it has arrived.
bool CountUp(float& shown, float target, Label& label) {
    // From 0 to 100 the label reads 20, 36, 49 and so on, and arrives at the 21st call, when the
    // gap of 100 * 0.8^21 is below 1.
    const float before = std::exchange(shown, Lerp(shown, target, kCountRate));
    // A share of the gap alone would never quite arrive. The second test ends a count whose step
    // is too small to change the float.
    if (target - shown < 1 || shown == before) shown = target;
    label.SetText(std::to_string(std::lround(shown)));
    return shown == target;
}

}  // namespace

void GameEnd::Start() {
    TotalCoins();
    FinalScoreCount();
    BestScore();
    Preferences::Save();

    buttonGroup->SetActive(false);
    finalCoins->SetText("0");
    finalScore->SetText("0");
    for (SceneNode* obstacles : SceneNode::FindAllWithTag(kDestroyTag))
        obstacles->DestroyAfter(kTrackClearSeconds);
}

void GameEnd::TotalCoins() {
    const int reward = IngameUiControl::Instance()->addCoins;
    TargetCoisCount = static_cast<float>(reward);
    DataType::Add(DataType::TotalCoins, reward);
}

void GameEnd::FinalScoreCount() {
    TargetDistanceCount = IngameUiControl::Instance()->inGameDistance;
}

void GameEnd::BestScore() {
    // Compared before the new value is stored; equalling the old best is no record.
    const bool isRecord = DataType::SavedBestDistance() < TargetDistanceCount;
    newBestScore_Image->SetActive(isRecord);
    if (isRecord) Preferences::SetFloat(DataType::BestDistance, TargetDistanceCount);
    if (isRecord && GameManager::Instance().mPlatform == Platform::Ios) {
        GameCenterManager::Instance()->ReportScore(GAME_CENTER::COIN,
                                                   GameManager::Instance().QueryGemCount());
        GameCenterManager::Instance()->ReportScore(GAME_CENTER::MAX_DISTANCE,
                                                   static_cast<int>(TargetDistanceCount));
    }
    // Read again after the store, so a new record shows here too. Value and target are equal, so
    // the label is written at once and the later BestScoreCount state lasts a single frame.
    ValueForBestScore = TargetBestScoreCount = DataType::SavedBestDistance();
    CountUp(ValueForBestScore, TargetBestScoreCount, *bestScore);
    silentScoreUpload.Raise();
}

// The order of play is set by these transitions and differs from the order in the enum.
void GameEnd::Update() {
    switch (currentState) {
        case endMenuStates::DistanceCount:
            if (CountUp(valueForDistance, TargetDistanceCount, *finalScore))
                currentState = endMenuStates::coinCount;
            break;
        case endMenuStates::coinCount:
            if (CountUp(valueForCoins, TargetCoisCount, *finalCoins))
                currentState = endMenuStates::BestScoreCount;
            break;
        case endMenuStates::BestScoreCount:
            if (CountUp(ValueForBestScore, TargetBestScoreCount, *bestScore))
                currentState = endMenuStates::showButtons;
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
