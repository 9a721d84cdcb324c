#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Turns swipes, keys and on-screen buttons into the runner's moves.
class InputController : public Component {
public:
    static inline Handle<InputController> Static;

    /// A swipe is a drag longer than the screen's width over this.
    float tSensitivity = 15;

    // Requests that wait until the pony is on the ground.
    bool isJump = false;
    bool isDown = false;

    // Set by each swipe, for the tutorial to clear.
    bool swipeUp = false;
    bool swipeDown = false;
    bool swipeLeft = false;
    bool swipeRight = false;

    void RollPlayer();
    void SpaceBar_Pressed();
    /// The press and the release of the buttons "Jump" and "Down".
    void Down_Button_Action_Perfrom(std::string_view ButtonName) { HoldButton(ButtonName, true); }
    void UP_Button_Action_Perfrom(std::string_view ButtonName) { HoldButton(ButtonName, false); }
    static void ThrowShuriken();

private:
    enum class Gesture { Idle, Tracking, Spent };

    void Awake() override { Static = this; }
    void Update() override;
    void swipeDirection();
    void HoldButton(std::string_view name, bool held);

    Gesture toucheCount = Gesture::Idle;
    /// Where the swipe began, in pixels.
    float swipe_Initial_X = 0;
    float swipe_Initial_Y = 0;
};

}  // namespace fw
