// The operations of GameManager that call into the current scene.

#include "core/pages/PBase.h"
#include "core/progress/GameManager.h"
#include "core/progress/PendingGems.h"
#include "core/progress/Sums.h"
#include "engine/scene/SceneNode.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/progress/RewardsGetEffect.h"
#include "toolkit/popups/DialogBox.h"

namespace fw {

void GameManager::AddGem(SceneNode* start, int count, Action onArrived) {
    // The flight holds the only reference, so the gems are paid even if it never lands.
    const auto arrive = [gems = MakeRef<PendingGems>(count), onArrived](int) {
        gems->Pay();
        if (onArrived) onArrived();
    };
    if (mPlayerInfo && start) {
        RewardsGetEffect::Show(count, start, mPlayerInfo->GetGemIconPos(), arrive,
                               RewardsGetEffect::RewardsType::Gem);
    } else {
        arrive(count);
    }
}

void GameManager::AddGem(int count) {
    if (mPlayerInfo && mSelectPlayer) {
        AddGem(mSelectPlayer, count);
    } else {
        AddGemCount(count);
    }
}

void GameManager::MinusGem(int count) {
    if (mPlayerInfo) {
        mPlayerInfo->MinusGem(count);
    } else {
        MinusGemCount(SaturatedMagnitude(count));
    }
}

void GameManager::EnterGame(const std::string& pageName) {
    RecordGameEntry();
    Pbase ? Pbase->GotoScene(pageName) : LoadingScene::GotoScene(pageName);
}

std::string GameManager::QueryScene() const {
    return Pbase ? Pbase->QueryCurrentPage() : std::string();
}

void GameManager::ShowDialog(int id, float time) {
    if (mDialogBox) mDialogBox->Show(GetString(id), time, true);
}

}  // namespace fw
