/*
 * Begins and ends play for the hub and the small games. CompleteGame leaves the rewards in
 * GameManager and passes, at once or after a delay, to OnExcCompleteGame, which may show the gem
 * popup before it records the completion and loads the hub. The button helpers stand apart from
 * that path.
 */
#include "core/pages/PMiniGame.h"

#include "core/basics/GameConst.h"
#include "core/progress/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"
#include "ponies/progress/GemRewardsPopup.h"

namespace fw {
namespace {

constexpr float kShortestDelay = 0.001f;
constexpr float kButtonPopTime = 0.25f;
const Vector3 kHiddenButtonScale{0.1f};

}  // namespace

void PMiniGame::SuperAwake() {
    PBase::SuperAwake();
    Art = SceneNode::Find(GameConst::ArtName);
    UIRoot = SceneNode::Find(GameConst::UIRootName);
}

void PMiniGame::OnFinishLoading() {
    Node()->Add<GameController>();
}

void PMiniGame::OnClickGoback() {
    GotoScene(kHubSceneName);
}

void PMiniGame::CompleteGame(float delay, int expRewards, int gemRewards, bool needShowGift) {
    mIsNeedShowGemGift = needShowGift;
    GameManager::Instance().LastExpRewardsCount = expRewards;
    GameManager::Instance().LastGemRewardsCount = gemRewards;
    // Delays under 1 ms, zero and negative ones included, finish the game within this call.
    if (delay >= kShortestDelay) {
        CallAfter("OnExcCompleteGame", delay, [this] { OnExcCompleteGame(); });
    } else {
        OnExcCompleteGame();
    }
}

void PMiniGame::OnExcCompleteGame() {
    // The popup calls this later, when the page may already be gone; the empty handle then stops
    // it.
    const auto leave = [game = Handle(this)] {
        if (!game) return;
        GameManager::Instance().CompleteGame(game->GetPageNum());
        game->GotoScene(kHubSceneName);
    };
    if (mIsNeedShowGemGift) {
        GemRewardsPopup::Popup(GameManager::Instance().LastGemRewardsCount, leave);
    } else {
        leave();
    }
}

void PMiniGame::ShowBtn(SceneNode* btn) {
    btn->SetActive(true);
    btn->SetLocalScale(kHiddenButtonScale);
    Tweens::Scale(btn, kOne, kButtonPopTime).SetEase(Ease::InOutBack).OnComplete([btn] {
        btn->Get<Collider>()->SetEnabled(true);
    });
}

void PMiniGame::HideBtn(SceneNode* btn) {
    btn->Get<Collider>()->SetEnabled(false);
    // The scale ends at 0.1, not 0, so the node must also be switched off to vanish.
    Tweens::Scale(btn, kHiddenButtonScale, kButtonPopTime).SetEase(Ease::InOutBack).OnComplete([btn] {
        btn->SetActive(false);
    });
}

}  // namespace fw
