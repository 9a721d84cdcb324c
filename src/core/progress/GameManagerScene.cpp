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

void GameManager::FlyGems(SceneNode* start, int count, const std::function<void(int)>& onLanded) {
    // A flight needs both a start and the info box as its target. Without either, onLanded runs at
    // once with the whole count, before this method returns.
    if (mPlayerInfo && start) {
        RewardsGetEffect::Show(count, start, mPlayerInfo->GetGemIconPos(), onLanded,
                               RewardsGetEffect::RewardsType::Gem);
    } else {
        onLanded(count);
    }
}

void GameManager::AddGem(SceneNode* start, int count, Action onArrived) {
    // The flight holds the only reference, so the gems are paid even if it never lands.
    FlyGems(start, count, [gems = MakeRef<PendingGems>(count), onArrived](int) {
        // Paying empties the holder, so its destructor finds nothing left to credit. It comes
        // before onArrived, which can therefore count on the gems having been handed over.
        gems->Pay();
        if (onArrived) onArrived();
    });
}

void GameManager::ShowPaidGems(SceneNode* start, int count, Action onArrived) {
    FlyGems(start, count, [count, onArrived](int) {
        // The box is looked up on landing and not captured at the start, as it may have gone in
        // the meantime. These gems are already paid, so this shows the gain without adding to the
        // balance.
        if (PlayerInfoBox* box = GameManager::Instance().mPlayerInfo) box->ShowGemGain(count);
        if (onArrived) onArrived();
    });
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
        // The sign is dropped, so -5 and 5 cost the same.
        MinusGemCount(SaturatedMagnitude(count));
    }
}

void GameManager::EnterGame(const std::string& pageName) {
    // Comes before the change of page, so the games opened last are already forgotten when the new
    // one is requested.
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
