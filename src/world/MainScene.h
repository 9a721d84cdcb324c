#pragma once

#include "core/pages/PBase.h"
#include "core/stages/StagePerformer.h"
#include "engine/math/Shapes.h"

namespace fw {

class BuildingMap;
class Button;
class CameraMoveZoom;
class GameEnterBox;
class MainPlayer;
class MainProgressBar;
class StageViewSwitch;

/// On a camera marker: the view that goes with its place.
class CameraParams : public Component {
public:
    /// Degrees.
    float FieldOfView = 10;
    /// From the camera to the ground, along its line of sight.
    float MinCameraDistance = 10;
    float MaxCameraDistance = 50;
};

/// The controller of the castle world. It builds the pony and the buttons, flies pending rewards in, and runs
/// the world as a machine of MainSceneStages.
///
/// Besides what every controller needs, the scene holds a CameraMoveZoom on the main camera; the markers
/// "StandardCamera", "FlyCamera", "EditorCamera", "NearCamera" and "AdventureCamera"; "Building", with the
/// BuildingMap and the child "GridShower" (a unit square with a renderer, a collider and a
/// WidgetEventDelegate); the placeholder "PonySpawn/Pony"; the DragObject "Board"; and "_TriggerRoot".
class MainScene : public PBase {
public:
    using SceneStage = WorldStage;

    /// What the stages share.
    struct PublicData {
        Handle<SceneNode> EditorCameraPosSign;
        Handle<SceneNode> FlyCameraPosSign;
        Handle<SceneNode> StandardCameraPosSign;
        Handle<SceneNode> NearViewCameraPosSign;
        Handle<SceneNode> AdventureCameraPosSign;
        Handle<BuildingMap> BuildMap;
        Handle<CameraMoveZoom> MoveZoomCamera;
        /// What touches aim at: the ground, or the flight's level.
        Plane GroundPlane;
        Handle<MainPlayer> MainPony;
        /// The grid overlay. Its WidgetEventDelegate hears the touches on the ground.
        Handle<SceneNode> GridsShower;
        /// The camera's MoveSmoothness as the scene set it.
        float OldCameraMoveSmoothness = 1;
        Handle<StageViewSwitch> ViewSwitchButton;
        Handle<SceneNode> EditButton;
        /// Empty unless InitGameBox was called.
        Handle<GameEnterBox> GameBox;
        Handle<fw::PlayerInfoBox> PlayerInfoBox;
        Handle<MainProgressBar> FlyProgressBar;
    };

    float PonyRoamMaxSpeed = 3;
    float PonyRoamAcceleration = 3;
    /// Degrees a second.
    float PonyRoamAngularSpeed = 720;
    float PonyFlySpeed = 5;
    float PonyFlyAcceleration = 10;
    float PonyFlyHeight = 2;
    PublicData PData;

    PageNumber GetPageNum() const override { return PageNumber::Main; }
    /// Leaves the world from the walking stage, and returns to that stage from any other.
    void OnClickGoback() override;

    /// The switch happens in the next frame.
    void SetSceneStage(SceneStage stage);
    /// The same behind the curtain; `onCovered` runs right after it.
    void SwitchSceneStage(SceneStage stage, Action onCovered = {});

    /// Puts the camera on the marker, with the marker's CameraParams.
    void ReloadCameraParams(const SceneNode* marker);
    /// Where the camera's ray meets the GroundPlane, even when that is behind it.
    Vector3 CalcHitPosByScreenRayToGround(const Vector2& screenPoint) const;
    Vector3 CalcHitPosByViewPortRayToGround(const Vector2& viewportPoint) const;
    /// The same for the touch that is being handled.
    Vector3 TouchedGround() const;

    /// Slides the edit button in.
    void ShowEditorBtn();
    /// Makes it wobble until it is clicked.
    void ShakeEditorBtn();
    SceneNode* GetGameMenu() const { return mGameMenu; }

    /// Gives the pony experience that has flown in, and celebrates a new level.
    void GainExp(int exp);

    // A ring of small games and a play button, for a world that wants them. This one has neither.

    void InitGameBox();
    void OpenGameBoxWhenHasNewGame();
    /// Opens the ring and points at its first game, for a player who has never entered one.
    bool DoFirstEnterScene();
    void IntiBtnPlay();

protected:
    void SuperStart() override;
    void OnFinishLoading() override;
    void AutoInitLeftTopButton() override { CreateGameMenu(kGameMenuTemplate); }

private:
    void Update() override;

    void InitEditBtn();
    void InitCamera();
    void InitBuildingMap();
    void InitPony();
    void InitGridsShower();
    void InitViewSwitch();
    void InitStage();
    void InitBoard();
    template <class T>
    void GenerateMainSceneStage(SceneStage stage);

    void OnClickEditBtn();
    static void OnClickBtnPlay();
    void ShowEditorGuide();
    void OnFirstEnterSceneGameBoxOpened();
    void OnItemGift(bool isBuilding);

    StagePerformer mStagePerformer;
};

}  // namespace fw
