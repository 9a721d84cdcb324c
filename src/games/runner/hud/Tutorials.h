#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Label;

/// Teaches the four swipes on the first two runs, and then starts play. It must wake after the
/// GameController.
class Tutorials : public Component {
public:
    Handle<Label> swipeInfo;
    Handle<SceneNode> tutorialParent;
    Handle<SceneNode> hud;
    Handle<SceneNode> swipeLeft_Obj;
    Handle<SceneNode> swiperight_Obj;
    Handle<SceneNode> swipeUp_Obj;
    Handle<SceneNode> swipeDown_Obj;

    void ActivateCountDown();

private:
    void OnEnable() override;
    void Update() override;
    void ShowLesson(std::size_t lesson);

    std::size_t mLesson = 0;
};

}  // namespace fw
