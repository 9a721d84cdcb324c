#pragma once

#include "world/stages/MainSceneStage.h"

namespace fw {

/// The walking stage: a tap on the ground sends the pony there, a drag on the ground pans, and a drag from
/// the pony leads it along.
class MainScene_Standard : public MainSceneStage {
public:
    void OnStageEnter(Stage& stage) override;
    void OnStageExit(Stage& stage) override;

private:
    void ListenToPony();
    bool OnTouchPonyBegin(DragObject* sender);
    bool OnPonyMoving(DragObject* sender, Vector2 delta) const;
    bool OnTouchPonyEnd(DragObject* sender);
    void OnLimitPonyInViewPortRegion() const;
    bool OnTouchBuildingBegin(DragObject* sender) const;

    void ListenToGround();
    void OnTouchMapBegin();
    void OnMapMoving() { mIsMoved = true; }
    void OnTouchMapEnd() const;

    /// The present touch on the ground has been dragged.
    bool mIsMoved = false;
};

}  // namespace fw
