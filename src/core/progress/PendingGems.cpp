#include "core/progress/PendingGems.h"

#include "core/progress/GameManager.h"
#include "core/progress/Sums.h"
#include "ponies/progress/PlayerInfoBox.h"

namespace fw {

PendingGems::~PendingGems() {
    // Without the info box, as the scene may be half gone.
    if (mCount != 0) GameManager::Instance().AddGemCount(SaturatedMagnitude(mCount));
}

void PendingGems::Pay() {
    GameManager& game = GameManager::Instance();
    if (game.mPlayerInfo) {
        game.mPlayerInfo->AddGem(Take());
    } else {
        game.AddGemCount(SaturatedMagnitude(Take()));
    }
}

}  // namespace fw
