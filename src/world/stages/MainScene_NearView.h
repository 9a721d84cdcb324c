#pragma once

#include "world/stages/MainSceneStage.h"

namespace fw {

/// A close look at the pony, which enjoys being stroked. No control leads here.
class MainScene_NearView : public MainSceneStage {
public:
    void OnStageEnter(Stage& stage) override;
    void OnStageExit(Stage& stage) override;

private:
    void ListenToStrokes();
    bool OnTouchPonyBegin(DragObject* sender);
    bool OnPonyMoving(DragObject* sender, Vector2 delta);
    static bool OnTouchPonyEnd(DragObject*) { return true; }

    /// UI units stroked since the press, or since the last caress.
    float mTouchValue = 0;
};

}  // namespace fw
