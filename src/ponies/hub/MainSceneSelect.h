#pragma once

#include <vector>

#include "core/pages/PMiniGame.h"
#include "core/stages/StagePerformer.h"

namespace fw {

class DragObject;
class GameEnterBox;
class MainTouch;
class NearViewGoback;
class ParticleSystem;
class RandomPoints;
class SelectPlayerAI;
class TouchAnimation;

/// The stages of the hub's camera.
namespace HubStage {

/// The whole lawn: ponies can be tapped and sent, and the view panned.
inline constexpr const char* kFarView = "FarView";
/// Follows the called pony until the ring of games has closed again.
inline constexpr const char* kFarToNear = "FarToNear";
/// Close up, for petting. No control leads here.
inline constexpr const char* kNearView = "NearView";
inline constexpr const char* kNearToFar = "NearToFar";

}  // namespace HubStage

/// The controller of the hub, "MainSelect": the herd on its lawn, the ways to all other scenes, and the
/// place where a game's rewards are paid.
///
/// Besides what PBase needs, the scene holds the placeholders "Players/1001" to "Players/1008", the markers
/// "Art/FarCamera" and "Art/NearCamera", "Art/Camera/BlurQuad", a MainTouch on
/// "UI Root/Screen_Center/MainTouch", the buttons "Play", "BtnMain" and "BtnFashion", and MenuButtons' three.
class MainSceneSelect : public PMiniGame {
public:
    struct PublicData {
        Handle<GameEnterBox> GameBox;
    };

    /// Set by the scene. The ponies roam on the first.
    std::vector<Handle<RandomPoints>> NavPoints;
    PublicData PData;

    PageNumber GetPageNum() const override { return PageNumber::Main; }
    SelectPlayerAI* SelectPlayer() const;
    const std::vector<Handle<SelectPlayerAI>>& Players() const { return mPlayers; }
    StagePerformer& Stage() { return mStagePerformer; }

    /// To the runner, the castle world and the dress-up game.
    void OnClickPlay() { LeaveWithSelectedPony("PlayScene"); }
    void OnClickMain() { LeaveWithSelectedPony("MainScene"); }
    void OnClickFashion();

    // A scene may bind these to controls of its own.

    /// Calls the selected pony, as a double tap on it does.
    void OnClickGameEnterIcon() { OnTouchDogTips(); }
    /// Selects that pony and takes it to the dress-up game.
    void OnClickSelf(int key);
    /// A tap on a DragObject whose Tag is a pony's key takes that pony to the castle world.
    bool OnTouchPonyBegin(DragObject* sender);
    bool OnPonyMoving(DragObject* sender, Vector2 delta);
    bool OnTouchPonyEnd(DragObject* sender);
    void OnSelectGame(const std::string& page) { GotoScene(page); }
    /// Slide the game menu out to the left, and back.
    void HideMainUi();
    void ShowMainUi();
    /// The point just before the main camera under that pixel.
    static Vector3 CalcIkTargetPos(const Vector2& screenPos);

protected:
    void SuperStart() override;
    void OnFinishLoading() override;

private:
    void Update() override;
    /// Unlike other scenes, the hub lets its sounds ring out over the loading screen.
    void OnDestroy() override {}

    void InitPonies();
    void OnPlayerSelected(SelectPlayerAI* pony);
    void OnTouchDogTips();
    void OnGameHide() { mStagePerformer.SetNextStage(HubStage::kNearToFar); }
    void OnMainTouchClickGround(const Vector3& point);
    void LeaveWithSelectedPony(std::string scene);
    void Leave(int ponyKey, std::string scene, float delay);
    void SlideMenu(float offsetX, Ease ease);

    void InitCameraStages();
    void EnterFarView();
    void ExitFarView();
    void EnterFarToNear();
    void FollowCalledPony();
    void OnDogBeCalled(SelectPlayerAI* pony);
    void EnterNearToFar();
    void OnMainTouchTouchBegin();
    void OnMainTouchMoving(Vector2 delta);
    void OnMainTouchTouchEnd();
    void PanTo(float x, float seconds);

    void InitNearView();
    void EnterNearView();
    void ExitNearView();
    void OnClickGoBack();
    void MoveSparkleToTouch();
    void OnPetting(Vector2 delta);

    std::vector<Handle<SelectPlayerAI>> mPlayers;
    Handle<SelectPlayerAI> mSelectPlayer;
    StagePerformer mStagePerformer;
    Handle<SceneNode> mFarCamera;
    Handle<NearViewGoback> mNearViewGoback;
    Handle<DragObject> mNearViewTouch;
    Handle<ParticleSystem> mTouchAniFx;
    Handle<MainTouch> mMainTouch;
    bool mIsMoved = false;
    /// Where the pan is heading.
    Vector3 mTouchCameraPos;
    /// The petting collider under the last move, and how far it has been stroked in UI units.
    Handle<TouchAnimation> _lastTouched;
    float _touchLength = 0;
    /// Rises from 0 to 1, so that the camera eases into following.
    float mAutoMovingFactor = 0;
    bool mCanAutoMoveCamera = false;
    Handle<SceneNode> BlurQuad;
};

}  // namespace fw
