/*
 * Plays the flight to the gate as a chain in which the end of one movement starts the next. Entry
 * clears the UI, lifts the pony and sends the camera to its marker. The camera's arrival after 2.3
 * seconds starts the approach, which takes 1.5 more and ends in the landing. The puzzle is entered
 * one second later, about 4.8 seconds after the stage began.
 */
#include "world/stages/MainScene_Adventure.h"

#include "core/progress/GameManager.h"
#include "core/utils/Moves.h"
#include "core/utils/Nodes.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/ring/GameEnterBox.h"
#include "world/MainScene.h"
#include "world/camera/CameraMoveZoom.h"
#include "world/pony/MainPlayer.h"
#include "world/stages/StageViewSwitch.h"

namespace fw {
namespace {

const Vector3 kHeading{-10, 3, -10};
constexpr float kRise = 3;
constexpr float kRiseSeconds = 1.2f;
constexpr float kSwingDelay = 1;
constexpr float kSwingSeconds = 1.3f;
constexpr float kApproachSeconds = 1.5f;
constexpr float kPushInSeconds = 2;
constexpr float kEnterDelay = 1;

// InBack pulls the node back a little before it leaves.
void SlideOut(SceneNode* node, const Vector3& to) {
    Tweens::MoveLocal(node, to, 0.6f).SetEase(Ease::InBack).SetDelay(0.3f);
}

}  // namespace

void MainScene_Adventure::OnStageEnter(Stage&) {
    MoveOutAllUI();
    ShowOnGoback("but_home");
    // The camera's own controller must be off, or it would compete with the tweens that move the
    // camera from here on.
    View().SetEnabled(false);
    TakeOff();
    // The pony's rise takes 1.2 seconds, so it is over before this movement ends at 2.3 and calls
    // FlyToGate.
    MoveCamera(
        *Main->PData.AdventureCameraPosSign->Get<CameraParams>(), kSwingSeconds, kSwingDelay,
        [this] { FlyToGate(); }, Ease::InOutSine);
}

void MainScene_Adventure::MoveOutAllUI() {
    const MainScene::PublicData& data = Main->PData;
    data.EditButton->SetActive(true);
    data.ViewSwitchButton->Node()->SetActive(true);
    SlideOut(data.PlayerInfoBox->Node(), {280, 0, 0});
    SlideOut(data.EditButton, {-56, 48, 0});
    SlideOut(data.ViewSwitchButton->Node(), {100, 0, 0});
    SlideOut(Main->GetGameMenu(), {-110, 0, 0});
    // The game box may be absent, unlike the other elements.
    if (data.GameBox) SlideOut(data.GameBox->Node(), {0, 100, 0});
}

void MainScene_Adventure::MoveCamera(const CameraParams& dest, float duration, float delay, Action callback,
                                     Ease ease) {
    Camera* camera = Camera::Main();
    ToolUtils::MoveAndTurn(camera->Node(), dest.Node()->Position(), dest.Node()->Rotation(), duration, delay,
                           ease)
        .SetOwner(this)
        .OnComplete(std::move(callback));
    // The field of view changes in a tween of its own with the same delay, duration and easing, so
    // it ends together with the movement. Only the movement carries the callback, which therefore
    // runs once.
    Tweens::To(
        camera, [camera] { return camera->FieldOfView; },
        [camera](float degrees) { camera->FieldOfView = degrees; }, dest.FieldOfView, duration)
        .SetDelay(delay)
        .SetEase(ease);
}

void MainScene_Adventure::TakeOff() {
    Pony().SetStage(MainPlayer::PlayerStage::AdventureFly, MainPlayer::kAtOnce);
    // From here tweens move the pony, so the agent must not steer it.
    Pony().Agent()->SetEnabled(false);
    SceneNode* pony = Pony().Node();
    // Dropping the height keeps the pony from pitching as it turns: from the origin, the heading
    // (-10, 3, -10) becomes (-10, 0, -10).
    const Vector3 level = (kHeading - pony->Position()) * Vector3(1, 0, 1);
    ToolUtils::MoveAndTurn(pony, pony->Position() + pony->Up() * kRise, LookRotation(level), kRiseSeconds, 0,
                           Ease::InOutSine);
}

void MainScene_Adventure::FlyToGate() {
    SceneNode* carrier = SceneNode::Find("Art/AdvEntranceBuild/PonySpawn/Pony");
    // A tween still running on the pony would shift it against the carrier, which does the moving
    // from now on.
    Tweens::Kill(Pony().Node());
    ToolUtils::AddChild(carrier, Pony().Node(), true);
    Tweens::MoveLocal(carrier, kZero, kApproachSeconds)
        .SetEase(Ease::InOutSine)
        .SetOwner(this)
        .OnComplete([this] { Land(); });
}

void MainScene_Adventure::Land() {
    SceneNode* camera = Camera::Main()->Node();
    // The camera creeps one unit forward for two seconds, so the puzzle is entered when it is
    // halfway through.
    Tweens::Move(camera, camera->Position() + camera->Forward(), kPushInSeconds).SetEase(Ease::InOutSine);
    CallAfter("OnEnterGame", kEnterDelay, [this] { OnEnterGame(); });
    Pony().SetStage(MainPlayer::PlayerStage::AdventureIdle, MainPlayer::kAtOnce);
}

void MainScene_Adventure::OnEnterGame() {
    GameManager::Instance().EnterGame(MainPlayer::kPuzzleScene);
}

}  // namespace fw
