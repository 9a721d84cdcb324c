/*
 * Reads keys and pointer once a frame and turns them into moves. Lane changes and the Down key act
 * at once, while jumps and downward swipes only raise isJump or isDown, which PlayerController
 * reads in its physics step. A press goes from Idle to Tracking and, once the drag is long enough,
 * to Spent, so one press gives at most one move.
 */
#include "games/runner/player/InputController.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "games/runner/DataType.h"
#include "games/runner/player/PlayerController.h"
#include "games/runner/track/GameController.h"
#include "games/runner/view/SoundController.h"

namespace fw {

void InputController::Update() {
    if (Time::Scale() == 0) {
        // Time is stopped, so a drag under way is dropped and cannot become a move when time runs
        // again.
        toucheCount = Gesture::Idle;
        return;
    }
    if (Input::WasKeyPressed(Key::Down)) RollPlayer();
    SpaceBar_Pressed();
    if (Input::WasKeyPressed(Key::Right)) PlayerController::Instance()->RightSideMoving();
    if (Input::WasKeyPressed(Key::Left)) PlayerController::Instance()->LeftSideMoving();

    if (Input::WasPointerPressed() && toucheCount == Gesture::Idle) {
        swipe_Initial_X = Input::PointerPosition().x;
        swipe_Initial_Y = Input::PointerPosition().y;
        toucheCount = Gesture::Tracking;
    }
    if (toucheCount == Gesture::Tracking) swipeDirection();
    if (Input::WasPointerReleased()) toucheCount = Gesture::Idle;
}

void InputController::SpaceBar_Pressed() {
    if (Input::WasKeyPressed(Key::Space)) isJump = true;
    // A release and a new press within one frame leave the request standing.
    if (Input::WasKeyReleased(Key::Space) && !Input::WasKeyPressed(Key::Space)) isJump = false;
}

void InputController::swipeDirection() {
    const float present_Input_X = Input::PointerPosition().x - swipe_Initial_X;
    const float present_Input_Y = Input::PointerPosition().y - swipe_Initial_Y;
    const float swipe_Distance = glm::length(Vector2(present_Input_X, present_Input_Y));
    // On a screen 1080 pixels wide with a sensitivity of 15, a drag must be longer than 72 pixels.
    // One of (30, 80) is about 85 long and counts as up; an exact diagonal fits no branch and is
    // spent without a move.
    if (swipe_Distance <= Screen::Size().x / tSensitivity) return;
    toucheCount = Gesture::Spent;
    if (present_Input_Y > std::abs(present_Input_X)) {
        swipeUp = isJump = true;
    } else if (-present_Input_Y > std::abs(present_Input_X)) {
        swipeDown = isDown = true;
    } else if (present_Input_X > std::abs(present_Input_Y)) {
        swipeRight = true;
        PlayerController::Instance()->RightSideMoving();
    } else if (-present_Input_X > std::abs(present_Input_Y)) {
        swipeLeft = true;
        PlayerController::Instance()->LeftSideMoving();
    }
}

void InputController::RollPlayer() {
    if (!PlayerController::Instance()->IsOnFoot()) return;
    DataType::Lower(DataType::MissionRollSlideCount);
    PlayerController::Instance()->Slide_Roll();
    // Cleared so that TakeOffIfAsked does not start the same slide again.
    isDown = false;
}

void InputController::HoldButton(std::string_view name, bool held) {
    if (name == "Jump") isJump = held;
    if (name == "Down") isDown = held;
}

void InputController::ThrowShuriken() {
    if (!PlayerController::Instance()->IsOnFoot()) return;
    SoundController::playSoundFromName("Shuriken");
    GameController::Static->GenerateWeapon();
}

}  // namespace fw
