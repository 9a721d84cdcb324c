#pragma once

#include "core/basics/GameConst.h"
#include "engine/scene/Component.h"

namespace fw {

class Label;

/// The balance of the runner's own coins, which are apart from the gems.
class TotalCoins : public Component {
public:
    static inline Handle<TotalCoins> Static;

    Handle<Label> TotalCoinstext;
    /// What a price is compared with: the balance and the reward of the last mission stage.
    int totalCoins = 0;
    /// P grants coins, and Q wipes all saved progress.
    bool HasDeveloperKeys = GameConst::DEVELOPER_KEYS;

    void AddCoins(int amount);
    /// The balance may go below zero.
    void SubtractCoins(int amount);
    void UpdateCoins();
    static int getCoinCount();
    /// Deletes every saved value of the game, not only the coins.
    static void ClearCoins();

private:
    void Start() override;
    void Update() override;
};

}  // namespace fw
