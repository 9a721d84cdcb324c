#include "ponies/progress/RewardChain.h"

#include "core/pages/PBase.h"
#include "core/progress/GameManager.h"
#include "ponies/Player.h"
#include "ponies/progress/LevelUpPopup.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/progress/RewardsGetEffect.h"

namespace fw {
namespace {

GameManager& Game() {
    return GameManager::Instance();
}

/// Each step hands a copy of itself to the flight or the popup that leads to the next.
struct Chain {
    Handle<PBase> Scene;
    Handle<Player> Pony;
    ED_Void_B OnItemGift;
    Action OnFinished;

    void FlyGems() const {
        Scene->SetSceneTouchEnable(false);
        // From here on the flight owes the gems, so the next scene must not find them recorded.
        Game().AddGem(Pony->Node(), std::exchange(Game().LastGemRewardsCount, 0), [*this] { FlyExp(); });
    }

    void FlyExp() const {
        if (Game().IsPlayerMaxLevel(Pony->Key())) {
            Scene->SetSceneTouchEnable(true);
            return Finish();
        }
        RewardsGetEffect::Show(
            Game().LastExpRewardsCount, Pony->Node(), Scene->mPlayerInfoBox->GetPonyIconPos(),
            [*this](int exp) { PayExp(exp); }, RewardsGetEffect::RewardsType::Exp);
    }

    void PayExp(int exp) const {
        Game().LastExpRewardsCount = 0;
        Scene->SetSceneTouchEnable(true);
        GainExp(exp);
    }

    void GainExp(int exp) const {
        const int levelBefore = Pony->Level();
        Game().AddPlayerExp(Pony->Key(), exp);
        const bool isLevelUp = Pony->Level() != levelBefore;
        Scene->mPlayerInfoBox->ResetExp(isLevelUp);
        if (!isLevelUp) return Finish();

        LevelUpPopup::Popup(
            Pony->Key(), Pony->Level(),
            [*this](int gems) { Game().AddGem(Pony->Node(), gems, [*this] { Finish(); }); },
            [*this](bool isBuilding) {
                if (OnItemGift) OnItemGift(isBuilding);
                Finish();
            });
    }

    void Finish() const {
        if (OnFinished) OnFinished();
    }
};

}  // namespace

void ExcuteRewards(PBase& scene, Player& pony, ED_Void_B onItemGift, Action onFinished) {
    Chain{&scene, &pony, std::move(onItemGift), std::move(onFinished)}.FlyGems();
}

void GainExp(PBase& scene, Player& pony, int exp, ED_Void_B onItemGift) {
    Chain{&scene, &pony, std::move(onItemGift), {}}.GainExp(exp);
}

}  // namespace fw
