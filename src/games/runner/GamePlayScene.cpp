/*
 * Puts the chosen player into the run and turns its end into experience and gems. The HUD's end
 * signal and the way back both lead to EndRun, which fixes the payout once and starts the ending.
 * The pause, main and fashion buttons first ask whether the run has ended, so that they do not cut
 * across that ending.
 */
#include "games/runner/GamePlayScene.h"

#include "core/progress/GameManager.h"
#include "core/utils/Nodes.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "games/runner/hud/IngameUiControl.h"
#include "games/runner/player/PlayerController.h"
#include "ponies/running/RunPlayerAI.h"
#include "toolkit/popups/UIPause.h"

namespace fw {
namespace {

constexpr float kLeaveSeconds = 3;
constexpr int kDistancePerGem = 10;

}  // namespace

void GamePlayScene::SuperStart() {
    PMiniGame::SuperStart();
    InitPlayer();
    ToolUtils::FindComponent<Button>(UIRoot, "BtnMain")->OnClick.Add(this, [this] { OnClickMain(); });
    ToolUtils::FindComponent<Button>(UIRoot, "BtnFashion")->OnClick.Add(this, [this] { OnClickFashion(); });
    IngameUiControl::Instance()->actionGameEnd.Add(this, [this](float coins) { OnGameEnd(coins); });
}

void GamePlayScene::InitPlayer() {
    PlayerController::Instance()->SetAnimator(
        RunPlayerAI::Replace(GameManager::Instance().SelectPlayerKey(), Art->FindDescendant("PlayerPos")));
}

void GamePlayScene::OnGameEnd(float coins) {
    EndRun(10, 50, static_cast<int>(coins));
}

// Giving up pays less: experience from a lower range and no coins, though the distance still
// counts.
void GamePlayScene::OnClickGoback() {
    EndRun(1, 10, 0);
}

// The first call draws the payout, and completes the game with a wait of 3 s. A further call
// passes the same payout with no wait, so going back during the ending neither draws again nor
// adds to it. A distance of 257.8 with 12 coins gives 257 / 10 + 12 = 37 gems.
void GamePlayScene::EndRun(int leastExp, int expLimit, int coins) {
    if (mPayout) return CompleteGame(0, mPayout->Exp, mPayout->Gems, false);
    IngameUiControl& hud = *IngameUiControl::Instance();
    hud.CloseRun();
    mPayout = {Random::Range(leastExp, expLimit),
               static_cast<int>(hud.inGameDistance) / kDistancePerGem + coins};
    CompleteGame(kLeaveSeconds, mPayout->Exp, mPayout->Gems, false);
}

// The pause box would stop the wait for the ending, and its buttons leave without it.
void GamePlayScene::OnClickPause() {
    if (!HasRunEnded()) UIPause::Show();
}

void GamePlayScene::OnClickMain() {
    if (!HasRunEnded()) GameManager::Instance().EnterGame("MainScene");
}

void GamePlayScene::OnClickFashion() {
    if (!HasRunEnded()) GameManager::Instance().EnterGame("P004");
}

}  // namespace fw
