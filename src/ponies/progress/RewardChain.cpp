#include "ponies/progress/RewardChain.h"

#include "core/pages/PBase.h"
#include "core/progress/GameManager.h"
#include "core/progress/Sums.h"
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
            // Experience is of no use at the top level. Left recorded, it would go to whichever pony a later
            // scene finds selected.
            Game().LastExpRewardsCount = 0;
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
        const int key = Pony->Key();
        const int levelBefore = Pony->Level();
        const int total = SaturatedSum(Game().QueryPlayerExp(key), exp);
        const int levelAfter = Game().CalcLevelByExp(key, total);
        // Every level passed pays its gift, in the same save as the experience that reached it. The popup
        // only shows the gifts, so that leaving the scene or a kill while it is open can neither lose nor
        // repeat them.
        const LevelGifts gifts = LevelGifts::Between(key, levelBefore, levelAfter);
        Game().SetPlayerExp(key, total, gifts.Gems);
        const bool isLevelUp = levelAfter != levelBefore;
        Scene->mPlayerInfoBox->ResetExp(isLevelUp);
        if (!isLevelUp) return Finish();

        LevelUpPopup::Popup(
            key, levelAfter, gifts,
            [*this](int gems) { Game().ShowPaidGems(Pony->Node(), gems, [*this] { Finish(); }); },
            [*this, gemsFollow = gifts.Gems != 0](bool isBuilding) {
                if (OnItemGift) OnItemGift(isBuilding);
                if (!gemsFollow) Finish();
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
