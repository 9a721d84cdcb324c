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
        mGesture = Gesture::Idle;
        return;
    }
    if (Input::WasKeyPressed(Key::Down)) RollPlayer();
    SpaceBar_Pressed();
    if (Input::WasKeyPressed(Key::Right)) PlayerController::Instance()->RightSideMoving();
    if (Input::WasKeyPressed(Key::Left)) PlayerController::Instance()->LeftSideMoving();

    if (Input::WasPointerPressed() && mGesture == Gesture::Idle) {
        mSwipeStart = Input::PointerPosition();
        mGesture = Gesture::Tracking;
    }
    if (mGesture == Gesture::Tracking) swipeDirection();
    if (Input::WasPointerReleased()) mGesture = Gesture::Idle;
}

void InputController::SpaceBar_Pressed() {
    if (Input::WasKeyPressed(Key::Space)) isJump = true;
    if (Input::WasKeyReleased(Key::Space) && !Input::WasKeyPressed(Key::Space)) isJump = false;
}

void InputController::swipeDirection() {
    const Vector2 way = Input::PointerPosition() - mSwipeStart;
    if (glm::length(way) <= Screen::Size().x / tSensitivity) return;
    mGesture = Gesture::Spent;
    if (way.y > std::abs(way.x)) {
        swipeUp = isJump = true;
    } else if (-way.y > std::abs(way.x)) {
        swipeDown = isDown = true;
    } else if (way.x > std::abs(way.y)) {
        swipeRight = true;
        PlayerController::Instance()->RightSideMoving();
    } else if (-way.x > std::abs(way.y)) {
        swipeLeft = true;
        PlayerController::Instance()->LeftSideMoving();
    }
}

void InputController::RollPlayer() {
    if (!PlayerController::Instance()->IsOnFoot()) return;
    DataType::Lower(DataType::MissionRollSlideCount);
    PlayerController::Instance()->Slide_Roll();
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
