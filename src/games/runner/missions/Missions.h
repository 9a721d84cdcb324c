#pragma once

#include "engine/scene/Component.h"
#include "games/runner/missions/MissionLadder.h"

namespace fw {

class Label;

/// The mission screen. It shows the three tasks of the current stage, and climbs the ladder when play has
/// used up all their counters.
class Missions : public Component {
public:
    static inline Handle<Missions> Static;

    Handle<Label> task1;
    Handle<Label> task2;
    Handle<Label> task3;
    Handle<SceneNode> task1_Tickmark;
    Handle<SceneNode> task2_Tickmark;
    Handle<SceneNode> task3_Tickmark;
    Handle<SceneNode> mainMenuParent;
    Handle<SceneNode> MissionParent;

    /// "Close" goes back to the main menu.
    void OnButtonClick(std::string_view ButtonName) const;

private:
    void Start() override;
    void Update() override;

    void ShowSlot(int slot, std::string text, bool isDone) const;
    SceneNode* Tickmark(int slot) const;
    /// True when all its tasks are done.
    bool ShowStage(const MissionStage& stage) const;
};

}  // namespace fw
