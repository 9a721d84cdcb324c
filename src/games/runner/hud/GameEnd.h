#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Label;

/// The end menu. It books the coins and a new best distance, counts the figures up and shows its buttons.
class GameEnd : public Component {
public:
    enum class endMenuStates { coinCount, DistanceCount, BestScoreCount, showButtons, none };

    static inline Event<void()> silentScoreUpload;

    Handle<Label> finalScore;
    Handle<Label> bestScore;
    Handle<Label> finalCoins;
    Handle<SceneNode> newBestScore_Image;
    Handle<SceneNode> buttonGroup;

    void ChangeScoreCount(int newScoreCount) const;
    void showButtons() const;

private:
    void Start() override;
    void Update() override;
    void TotalCoins();
    void FinalScoreCount();
    void BestScore();

    // Each figure, and how far its count has come.
    float TargetDistanceCount = 0;
    float valueForDistance = 0;
    float TargetCoisCount = 0;
    float valueForCoins = 0;
    float TargetBestScoreCount = 0;
    float ValueForBestScore = 0;
    endMenuStates currentState = endMenuStates::DistanceCount;
};

}  // namespace fw
