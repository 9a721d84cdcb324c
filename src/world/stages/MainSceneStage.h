#pragma once

#include "core/stages/StagePerformer.h"
#include "engine/scene/Component.h"

namespace fw {

class BuildingUnit;
class CameraMoveZoom;
class DragObject;
class MainPlayer;
class MainScene;
class WidgetEventDelegate;

/// One stage of the castle world, on a node of its own under the controller. What it adds on entry it
/// removes on exit.
class MainSceneStage : public Component {
public:
    /// Once, when the stage has been registered.
    virtual void Init() {}
    virtual void OnStageEnter(Stage& stage) = 0;
    virtual void OnStageUpdate(Stage& /*stage*/) {}
    virtual void OnStageExit(Stage& /*stage*/) {}

    /// Activates a corner button and brings it in, between two local positions, as the curtain opens.
    static void SlideIn(SceneNode* button, const Vector3& from, const Vector3& to);
    /// Of the touch that is being handled, in pixels.
    static Vector2 TouchPosition();

    /// Set before Init.
    Handle<MainScene> Main;

protected:
    MainPlayer& Pony() const;
    CameraMoveZoom& View() const;
    WidgetEventDelegate& GroundTouches() const;
    const std::vector<Handle<BuildingUnit>>& Buildings() const;

    /// Puts the camera on the marker and lets it run, with or without pan and zoom.
    void TakeCamera(const SceneNode* marker, bool allowGestures) const;
    void RestoreCameraSmoothness() const;
    void HideGridOverlay() const;
    /// Their colliders and their answer to a tap.
    void SetBuildingsTouchable(bool touchable) const;
    void SwitchOffBuildingColliders() const;
    /// Changes the picture of the game menu's "Goback", and gives that button's node.
    SceneNode* ShowOnGoback(const std::string& sprite) const;
    /// Removes this stage's press, drag and release listeners from the ground, the pony and the buildings.
    void StopListening() const;
};

}  // namespace fw
