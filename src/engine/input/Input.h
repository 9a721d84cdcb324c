#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vectors.h"

namespace fw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// The lowest number that was free when the finger came down.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;  ///< Screen pixels from the bottom left.
    Vector2 Delta;     ///< Since the last frame.
    int TapCount = 1;  ///< 2 for the second of two quick taps on one spot.
};

/// Letters are the values 'A' to 'Z'; see LetterKey.
enum class Key { Left, Right, Up, Down, Space, Escape, Enter, Backspace };

constexpr Key LetterKey(char capital) {
    return static_cast<Key>(capital);
}

/// What the player does in this frame. The mouse counts as one finger.
namespace Input {

/// In the order they came down. Each finger is seen Began for one frame and Ended or Canceled for another.
const std::vector<Touch>& Touches();

/// The primary pointer: the first finger down. The position stays where it was last seen.
Vector2 PointerPosition();
bool WasPointerPressed();
bool IsPointerHeld();
bool WasPointerReleased();

bool WasKeyPressed(Key key);
bool IsKeyHeld(Key key);
bool WasKeyReleased(Key key);
/// UTF-8 typed in this frame.
const std::string& TypedText();

/// In g along the screen's axes; zero without a sensor.
Vector3 Acceleration();

/// Where the window, the play scripts and tests put input. It shows from the next frame on. `source` is
/// any number that tells one finger from another.
void FeedTouchDown(long source, Vector2 position);
void FeedTouchMove(long source, Vector2 position);
void FeedTouchUp(long source, Vector2 position);
void FeedCancelAll();
void FeedKey(Key key, bool down);
void FeedText(std::string_view text);
void FeedAcceleration(const Vector3& acceleration);

/// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace fw
