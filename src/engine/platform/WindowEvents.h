#pragma once

#include "engine/math/Vectors.h"

union SDL_Event;

namespace fw {

class Engine;

/// Turns what the window reports into input and application notices.
class WindowEvents {
public:
    explicit WindowEvents(Engine& engine);

    /// Once before each round of frames.
    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);

    /// The wheel stands in for a pinch: two fingers come down beside the pointer, spread or close, and leave.
    void TurnWheel(float notches);
    void ContinuePinch();
    Vector2 PinchFinger(int side) const;

    Engine& mEngine;
    Vector2 mPointer;
    bool mMouseDown = false;
    bool mPinching = false;
    Vector2 mPinchCenter;
    float mPinchReach = 0;
    float mPinchGoal = 0;
};

}  // namespace fw
