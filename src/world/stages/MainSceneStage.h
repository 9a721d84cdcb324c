#pragma once

#include "core/stages/StagePerformer.h"
#include "engine/scene/Component.h"

namespace fw {

class MainScene;

/// One stage of the castle world, on a node of its own under the controller. What it adds on entry it
/// removes on exit.
class MainSceneStage : public Component {
public:
    /// Once, when the stage has been registered.
    virtual void Init() {}
    virtual void OnStageEnter(Stage& stage) = 0;
    virtual void OnStageUpdate(Stage& /*stage*/) {}
    virtual void OnStageExit(Stage& /*stage*/) {}

    /// Set before Init.
    Handle<MainScene> Main;
};

}  // namespace fw
