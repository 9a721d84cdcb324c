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
    struct Count {
        /// Moves on and shows itself; true once it has arrived.
        bool Advance(Label& label);

        float Target = 0;
        float Shown = 0;
    };

    void Start() override;
    void Update() override;
    void BestScore();

    Count mDistance;
    Count mCoins;
    Count mBest;
    endMenuStates currentState = endMenuStates::DistanceCount;
};

}  // namespace fw
