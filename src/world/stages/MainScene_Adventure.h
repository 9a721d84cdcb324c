#pragma once

#include "engine/tween/Ease.h"
#include "world/stages/MainSceneStage.h"

namespace fw {

class CameraParams;

/// The pony flies to the castle's gate, and the castle puzzle starts. No control leads here. The node
/// "Art/AdvEntranceBuild/PonySpawn/Pony" carries the pony in, from where it stands to its parent's origin.
class MainScene_Adventure : public MainSceneStage {
public:
    void OnStageEnter(Stage& stage) override;

    /// Takes the main camera to the marker's place and field of view.
    void MoveCamera(const CameraParams& dest, float duration, float delay, Action callback, Ease ease);
    void MoveOutAllUI();
    void OnEnterGame();

private:
    void TakeOff();
    void FlyToGate();
    void Land();
};

}  // namespace fw
