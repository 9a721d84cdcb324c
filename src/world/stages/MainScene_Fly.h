#pragma once

#include "world/stages/MainSceneStage.h"

namespace fw {

/// The flight: the pony follows the finger above the town and collects what appears there. Each child of the
/// node "_TriggerRoot" is a place for one pickup.
class MainScene_Fly : public MainSceneStage {
public:
    void Init() override;
    void OnStageEnter(Stage& stage) override;
    void OnStageUpdate(Stage& stage) override;
    void OnStageExit(Stage& stage) override;

    /// Makes one pickup, if a place that is not close to the pony is free.
    void OnCreateTrigger();

private:
    void ListenToTouches();
    bool OnPonyMoving(DragObject* sender, Vector2 delta) const;
    static bool OnTouchPonyEnd(DragObject*) { return true; }
    void OnMapMoving() const;
    void OnTouchMapEnd() const { OnMapMoving(); }

    void InitTriggers();
    /// They stay counted, so the next flight starts with as many.
    void DestroyAllTriggers() const;
    SceneNode* PickLocation() const;
    /// Sets the level that touches aim at, and how the pony moves on it.
    void SetLevel(float height, float speed, float acceleration) const;

    std::vector<Handle<SceneNode>> mTriggerLocations;
};

}  // namespace fw
