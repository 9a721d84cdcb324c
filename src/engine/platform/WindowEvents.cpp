/*
 * Translates SDL events into calls on Input, Host and Engine. Poll first moves a running wheel
 * pinch on by a step, then empties the event queue through Handle, and last lets Graphics match
 * the screen to the window. Fingers, the mouse and the two pretended pinch fingers all feed the
 * same touch input and are told apart by source number. A held mouse button and a pinch exclude
 * each other: a press cancels the pinch, and the wheel is ignored while the button is down.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace fw {
namespace {

/// Sources of touches that are no real fingers, whose numbers are never negative.
constexpr long kMouse = -1;
// The sides are -1 and 1, which give -4 and -2 and so stay clear of kMouse.
constexpr long PinchSource(int side) {
    return -3 + side;
}

// How far each finger of a wheel pinch is from its centre, in screen heights.
constexpr float kPinchStartReach = 0.2f;
constexpr float kPinchLeastReach = 0.02f;
constexpr float kPinchReachPerNotch = 0.04f;
constexpr float kPinchEasing = 0.3f;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: break;
    }
    // SDL's codes for letters are their lower-case ASCII values, so they lie in one run and 'c'
    // maps to 'C'.
    if (code < SDLK_a || code > SDLK_z) return std::nullopt;
    return LetterKey(static_cast<char>(code - SDLK_a + 'A'));
}

/// From fractions of the window, counted from its top left.
Vector2 ToPixels(float x, float y) {
    return Vector2(x, 1 - y) * Screen::Size();
}

Vector2 MouseToPixels(Uint32 windowId, int x, int y) {
    int width = Screen::Width();
    int height = Screen::Height();
    // Mouse positions come in window units, which can differ from pixels on a dense screen, so
    // they are first made a fraction of the window's size. The half aims at the middle of a unit:
    // x = 0 in a window 100 wide gives 0.005. If the window is gone, the screen's size serves.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    const Vector2 fraction = (Vector2(x, y) + 0.5f) / Vector2(width, height);
    return ToPixels(fraction.x, fraction.y);
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL can report the mouse as a finger too, and HandleMouse already covers it.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const auto feed = finger.type == SDL_FINGERDOWN ? Input::FeedTouchDown
                      : finger.type == SDL_FINGERUP ? Input::FeedTouchUp
                                                    : Input::FeedTouchMove;
    feed(static_cast<long>(finger.fingerId), ToPixels(finger.x, finger.y));
}

// Opens the first accelerometer that works and leaves it open, since its readings arrive as events
// only while it is. Without one, no acceleration is fed.
void OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
    }
}

}  // namespace

WindowEvents::WindowEvents(Engine& engine) : mEngine(engine) {
    OpenAccelerometer();
}

void WindowEvents::Poll() {
    // Comes before the events, so a pinch that starts in this call makes its first move in the
    // next one and its touch-down is not followed by a move at once.
    ContinuePinch();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Graphics::MatchScreenToWindow();
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Host::RequestQuit();
        case SDL_APP_WILLENTERBACKGROUND: return mEngine.SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return mEngine.SetInBackground(false);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return HandleMouse(event);
        // preciseY holds fractions of a notch, which smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL: return TurnWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            return;
        // The division also turns metres per second squared into multiples of gravity: a reading
        // of 9.80665 on an axis becomes -1.
        case SDL_SENSORUPDATE:
            // The sensor reports the force that holds the device up; the game wants the way gravity pulls.
            return Input::FeedAcceleration(
                Vector3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                -SDL_STANDARD_GRAVITY);
        default: return;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return mEngine.SetInBackground(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return mEngine.SetInBackground(false);
        // The button may be released while another window has the focus, so the press is forgotten
        // here together with the touches.
        case SDL_WINDOWEVENT_FOCUS_LOST: mMouseDown = false; return Input::FeedCancelAll();
        default: return;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // SDL also makes mouse events out of touches, which HandleFinger has fed already.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        // Followed even with the button up, because a wheel pinch opens around the last known
        // position.
        mPointer = MouseToPixels(event.motion.windowID, event.motion.x, event.motion.y);
        if (mMouseDown) Input::FeedTouchMove(kMouse, mPointer);
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    // Lifts the pretended fingers before the mouse touches down, so that the press is not taken
    // for a third finger.
    if (std::exchange(mPinching, false)) Input::FeedCancelAll();
    mPointer = MouseToPixels(event.button.windowID, event.button.x, event.button.y);
    mMouseDown = event.type == SDL_MOUSEBUTTONDOWN;
    mMouseDown ? Input::FeedTouchDown(kMouse, mPointer) : Input::FeedTouchUp(kMouse, mPointer);
}

void WindowEvents::TurnWheel(float notches) {
    if (mMouseDown) return;
    // Only the first notch puts the fingers down; later ones just shift the goal.
    if (!std::exchange(mPinching, true)) {
        mPinchCenter = mPointer;
        mPinchGoal = mPinchReach = kPinchStartReach;
        for (const int side : {-1, 1}) Input::FeedTouchDown(PinchSource(side), PinchFinger(side));
    }
    // One notch up takes the goal from 0.2 to 0.24. Turning the other way stops at 0.02, so the
    // fingers never meet or swap sides.
    mPinchGoal = std::max(mPinchGoal + notches * kPinchReachPerNotch, kPinchLeastReach);
}

void WindowEvents::ContinuePinch() {
    if (!mPinching) return;
    // The gap is judged in pixels: on a screen 720 high, a goal 0.04 away is 28.8 pixels off.
    // Within half a pixel the pinch counts as finished, as easing alone might never arrive
    // exactly.
    if (std::abs(mPinchGoal - mPinchReach) * Screen::Size().y < 0.5f) {
        // Canceled rather than lifted, so that nothing under the two fingers is clicked.
        mPinching = false;
        return Input::FeedCancelAll();
    }
    mPinchReach = Mix(mPinchReach, mPinchGoal, kPinchEasing);
    for (const int side : {-1, 1}) Input::FeedTouchMove(PinchSource(side), PinchFinger(side));
}

// The reach is in screen heights sideways as well, so the width of the window does not matter: at
// a height of 720, a reach of 0.2 puts the fingers 144 pixels left and right of the centre.
Vector2 WindowEvents::PinchFinger(int side) const {
    return mPinchCenter + Vector2(side, 0) * mPinchReach * Screen::Size().y;
}

}  // namespace fw
