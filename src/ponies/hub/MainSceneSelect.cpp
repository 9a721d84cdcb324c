/*
 * Sets up the hub and handles choosing a pony, sending it over the lawn and leaving for other
 * scenes. SuperStart creates the ponies and connects the touch surface, the game box and the
 * buttons; OnFinishLoading then starts the camera stages, announces the selected pony and pays out
 * rewards. mSelectPlayer ties these steps together and can be null, so the handlers here check it
 * first. The delayed exits share Leave, which stores the pony's key before the scene changes.
 */
#include "ponies/hub/MainSceneSelect.h"

#include "core/progress/GameManager.h"
#include "core/utils/Nodes.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenAnchor.h"
#include "ponies/MenuButtons.h"
#include "ponies/hub/RandomPoints.h"
#include "ponies/hub/SelectPlayerAI.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/progress/RewardChain.h"
#include "ponies/ring/GameEnterBox.h"
#include "ponies/touch/MainTouch.h"
#include "tables/PlayerTemplate.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

/// A pony that has only just begun something is not sent off by a tap on the ground.
constexpr float kLeastStageTime = 0.15f;
constexpr float kMarkerHeight = 0.01f;

constexpr float kButtonLeaveDelay = 1.5f;
constexpr float kPonyLeaveDelay = 1;
constexpr float kMenuSlideTime = 0.3f;
constexpr float kMenuAwayOffset = -100;

GameManager& Game() {
    return GameManager::Instance();
}

}  // namespace

SelectPlayerAI* MainSceneSelect::SelectPlayer() const {
    return mSelectPlayer;
}

void MainSceneSelect::SuperStart() {
    PMiniGame::SuperStart();
    InitPonies();
    mFarCamera = SceneNode::Find("Art/FarCamera");
    InitNearView();

    PData.GameBox = GameEnterBox::Generate();
    PData.GameBox->OnHide.Add(this, [this] { OnGameHide(); });

    mMainTouch = SceneNode::Find("UI Root/Screen_Center/MainTouch")->Get<MainTouch>();
    mMainTouch->OnTouchGround.Add(this, [this](const Vector3& point) { OnMainTouchClickGround(point); });
    mMainTouch->OnTouchBegin.Add(this, [this] { OnMainTouchTouchBegin(); });
    mMainTouch->OnMoving.Add(this, [this](Vector2 delta) { OnMainTouchMoving(delta); });
    mMainTouch->OnTouchEnd.Add(this, [this] { OnMainTouchTouchEnd(); });

    MenuButtons::Bind(this, "Play", [this] { OnClickPlay(); });
    MenuButtons::Bind(this, "BtnMain", [this] { OnClickMain(); });
    MenuButtons::Bind(this, "BtnFashion", [this] { OnClickFashion(); });
    Node()->Add<MenuButtons>();
}

void MainSceneSelect::InitPonies() {
    for (const PlayerTemplate& row : PlayerTemplate::Dic()) {
        SelectPlayerAI* pony =
            SelectPlayerAI::Replace(std::stoi(row.key), SceneNode::Find("Players/" + row.key));
        // A row that yields no pony is passed over, so mPlayers can be shorter than the table.
        if (!pony) continue;
        pony->MainScene_ = this;
        // The scene must have set at least one entry, as at() throws on an empty list.
        pony->SetRandomPoints(NavPoints.at(0));
        mPlayers.emplace_back(pony);
        // This only remembers the pony. OnPlayerSelected announces it once loading has finished,
        // and if no key matches, mSelectPlayer stays null until a pony is tapped.
        if (pony->Key() == Game().SelectPlayerKey()) mSelectPlayer = pony;
    }
}

void MainSceneSelect::OnFinishLoading() {
    PMiniGame::OnFinishLoading();
    // Comes after InitPonies, because the camera stages add their listeners to the ponies in
    // mPlayers.
    InitCameraStages();
    if (!mSelectPlayer) return;
    OnPlayerSelected(mSelectPlayer);
    ExcuteRewards(*this, *mSelectPlayer);
}

void MainSceneSelect::Update() {
    mStagePerformer.Update(Time::Delta());
}

void MainSceneSelect::OnPlayerSelected(SelectPlayerAI* pony) {
    Game().SetSelectPlayerKey(pony->Key());
    // A second tap on the selected pony must not send it back to idle; only a pony that loses the
    // selection is deselected and idled.
    if (mSelectPlayer && mSelectPlayer != pony) {
        mSelectPlayer->SetSelected(false);
        mSelectPlayer->Stage().SetNextStage(PonyStage::kIdle);
    }
    mSelectPlayer = pony;
    pony->SetSelected(true);
    Game().mSelectPlayer = pony->Node();
    mPlayerInfoBox->ResetUI(pony->Key());
}

void MainSceneSelect::OnMainTouchClickGround(const Vector3& point) {
    if (!mSelectPlayer) return;
    const fw::Stage* stage = mSelectPlayer->Stage().GetCurStageInstance();
    // Only the change of stage depends on this time. The destination and the marker follow each
    // tap, even one that comes too early to change the stage.
    if (stage && stage->TickTime() > kLeastStageTime)
        mSelectPlayer->Stage().SetNextStage(PonyStage::kFreeRoam);
    mSelectPlayer->DestPos = {point.x, 0, point.z};
    if (SceneNode* marker = ToolUtils::InstantiateNodeTemplate("Particles/move_tip/move_tip", Art, true)) {
        marker->SetPosition({point.x, kMarkerHeight, point.z});
    }
}

void MainSceneSelect::OnTouchDogTips() {
    if (!mSelectPlayer) return;
    // The pony is called and the camera sets off after it; the pony's OnBeCalled later ends the
    // follow in OnDogBeCalled.
    mSelectPlayer->Stage().SetNextStage(PonyStage::kBeCall);
    mStagePerformer.SetNextStage(HubStage::kFarToNear);
}

void MainSceneSelect::OnClickFashion() {
    Game().EnterGame("DressUp");
}

void MainSceneSelect::LeaveWithSelectedPony(std::string scene) {
    // With no pony selected in the scene, the key already saved is used, so the buttons still lead
    // on.
    Leave(mSelectPlayer ? mSelectPlayer->Key() : Game().SelectPlayerKey(), std::move(scene),
          kButtonLeaveDelay);
}

// The key is stored at once but the scene changes only after the delay. Touch is switched off in
// between, so that another tap does not start a second exit. The callback holds its own copy of
// the scene name, since the parameter is gone by then.
void MainSceneSelect::Leave(int ponyKey, std::string scene, float delay) {
    Game().SetSelectPlayerKey(ponyKey);
    SetSceneTouchEnable(false);
    CallAfter("Leave", delay, [this, scene] { GotoScene(scene); });
}

void MainSceneSelect::OnClickSelf(int key) {
    Leave(key, "P004", kPonyLeaveDelay);
}

bool MainSceneSelect::OnTouchPonyBegin(DragObject* /*sender*/) {
    mIsMoved = false;
    return false;
}

bool MainSceneSelect::OnPonyMoving(DragObject* /*sender*/, Vector2 /*delta*/) {
    mIsMoved = true;
    return false;
}

bool MainSceneSelect::OnTouchPonyEnd(DragObject* sender) {
    // The sender's Tag must hold a pony's key. The result is true for a tap and false after a
    // drag.
    if (!mIsMoved) Leave(sender->Tag, "MainScene", kPonyLeaveDelay);
    return !mIsMoved;
}

void MainSceneSelect::HideMainUi() {
    SlideMenu(kMenuAwayOffset, Ease::InBack);
}

void MainSceneSelect::ShowMainUi() {
    SlideMenu(0, Ease::OutBack);
}

// Stops a slide still under way, so that hiding and showing in quick succession do not pull
// against each other. Only x is tweened, between 0 and -100; y is read afresh at each step and so
// keeps changes made elsewhere.
void MainSceneSelect::SlideMenu(float offsetX, Ease ease) {
    auto* anchor = mGameMenu->GetInParents<ScreenAnchor>();
    Tweens::Kill(anchor);
    Tweens::To(
        anchor, [anchor] { return anchor->Offset().x; },
        [anchor](float x) {
            anchor->SetOffset({x, anchor->Offset().y});
        },
        offsetX, kMenuSlideTime)
        .SetEase(ease);
}

}  // namespace fw
