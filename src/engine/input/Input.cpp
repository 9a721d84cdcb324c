/*
 * Collects touches and keys as they are fed in and hands them out frame by frame, so that they
 * stay the same while a frame runs. Touch events wait in a queue. BeginFrame first ages the
 * touches of the last frame, then applies events until one has to wait, and last updates the
 * pointer and swaps in the fed keys. All state lies in globals without locks, so feeding and
 * reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace fw::Input {
namespace {

constexpr double kMultiTapSeconds = 0.35;
constexpr float kMultiTapScreenHeights = 0.06f;

struct TouchEvent {
    long Source = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
};

struct KeyState {
    std::set<Key> Held, Pressed, Released;
    std::string Text;
};

std::deque<TouchEvent> gQueue;
std::vector<Touch> gTouches;
/// The source of each touch, in the same order.
std::vector<long> gSources;
Touch gLastLifted;
// On a clock that starts at 0 this lies further back than kMultiTapSeconds, so the very first
// touch does not count as a second tap.
double gLastLiftedAt = -1;
// Either -1 or the id of a touch in gTouches; the pointer functions rely on this when they use
// Finger without a null check.
int gPrimaryFinger = -1;
Vector2 gPointer;

KeyState gKeys;
KeyState gFedKeys;
Vector3 gAcceleration;

bool IsLifted(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

const Touch* Finger(int id) {
    const auto found = std::ranges::find(gTouches, id, &Touch::FingerId);
    return found == gTouches.end() ? nullptr : &*found;
}

void PutDown(const TouchEvent& event) {
    Touch touch{.Position = event.Position};
    while (Finger(touch.FingerId)) ++touch.FingerId;
    // Measured against the screen's height: on a screen 1000 pixels high, 60 pixels still count as
    // the same spot.
    const bool isNear =
        glm::distance(touch.Position, gLastLifted.Position) <= kMultiTapScreenHeights * Screen::Size().y;
    if (isNear && Time::Real() - gLastLiftedAt <= kMultiTapSeconds) touch.TapCount = gLastLifted.TapCount + 1;
    // Only a finger that comes down alone becomes primary. When the primary one lifts while
    // another stays down, there is no primary until all are gone.
    if (gTouches.empty()) gPrimaryFinger = touch.FingerId;
    gTouches.push_back(touch);
    gSources.push_back(event.Source);
}

/// False when the event has to wait, as it would hide a beginning or an end that no frame has seen yet.
bool Apply(const TouchEvent& event) {
    const auto source = std::ranges::find(gSources, event.Source);
    if (source == gSources.end()) {
        if (event.Phase == TouchPhase::Began) PutDown(event);
        return true;
    }
    Touch& touch = gTouches[source - gSources.begin()];
    // If a tap goes down and up between two frames, the first frame applies the down and stops at
    // the up; the next ages the touch to Stationary and then applies the up. Later events of other
    // fingers wait behind it, which keeps the order.
    if (touch.Phase == TouchPhase::Began || IsLifted(touch)) return false;
    // A cancel carries no position, so the touch stays where it was.
    if (event.Phase != TouchPhase::Canceled) {
        touch.Delta += event.Position - touch.Position;
        touch.Position = event.Position;
    }
    if (event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Canceled) {
        touch.Phase = event.Phase;
        gLastLifted = touch;
        gLastLiftedAt = Time::Real();
    } else if (touch.Delta != Vector2(0)) {
        touch.Phase = TouchPhase::Moved;
    }
    return true;
}

void AgeTouches() {
    // Runs backwards so that erasing does not shift touches still to be visited. Both lists lose
    // the same index, as Apply finds a touch by the index of its source.
    for (auto i = std::ssize(gTouches) - 1; i >= 0; --i) {
        Touch& touch = gTouches[i];
        if (IsLifted(touch)) {
            if (touch.FingerId == gPrimaryFinger) gPrimaryFinger = -1;
            gTouches.erase(gTouches.begin() + i);
            gSources.erase(gSources.begin() + i);
        } else {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
        }
    }
}

}  // namespace

const std::vector<Touch>& Touches() {
    return gTouches;
}

Vector2 PointerPosition() {
    return gPointer;
}
bool WasPointerPressed() {
    return IsPointerHeld() && Finger(gPrimaryFinger)->Phase == TouchPhase::Began;
}
bool IsPointerHeld() {
    return gPrimaryFinger >= 0 && !IsLifted(*Finger(gPrimaryFinger));
}
bool WasPointerReleased() {
    return gPrimaryFinger >= 0 && IsLifted(*Finger(gPrimaryFinger));
}

bool WasKeyPressed(Key key) {
    return gKeys.Pressed.contains(key);
}
bool IsKeyHeld(Key key) {
    return gKeys.Held.contains(key);
}
bool WasKeyReleased(Key key) {
    return gKeys.Released.contains(key);
}
const std::string& TypedText() {
    return gKeys.Text;
}

Vector3 Acceleration() {
    return gAcceleration;
}

void FeedTouchDown(long source, Vector2 position) {
    gQueue.push_back({source, TouchPhase::Began, position});
}
void FeedTouchMove(long source, Vector2 position) {
    gQueue.push_back({source, TouchPhase::Moved, position});
}
void FeedTouchUp(long source, Vector2 position) {
    gQueue.push_back({source, TouchPhase::Ended, position});
}

void FeedCancelAll() {
    gQueue.clear();
    for (const long source : gSources) gQueue.push_back({source, TouchPhase::Canceled, {}});
    // merge leaves behind keys that are already in Released, such as one let go and pressed again
    // since the last frame; hence the clear.
    gFedKeys.Released.merge(gFedKeys.Held);
    gFedKeys.Held.clear();
}

void FeedKey(Key key, bool down) {
    // Repeated downs of a held key are not new presses. A key pressed and let go between two
    // frames ends up in both Pressed and Released, but not in Held.
    if (down && gFedKeys.Held.insert(key).second) gFedKeys.Pressed.insert(key);
    if (!down && gFedKeys.Held.erase(key) > 0) gFedKeys.Released.insert(key);
}

void FeedText(std::string_view text) {
    gFedKeys.Text += text;
}
void FeedAcceleration(const Vector3& acceleration) {
    gAcceleration = acceleration;
}

void BeginFrame() {
    AgeTouches();
    while (!gQueue.empty() && Apply(gQueue.front())) gQueue.pop_front();
    if (gPrimaryFinger >= 0) gPointer = Finger(gPrimaryFinger)->Position;
    // The new state is built before the exchange, so it copies Held while that is still there;
    // presses, releases and text start empty.
    gKeys = std::exchange(gFedKeys, {.Held = gFedKeys.Held});
}

}  // namespace fw::Input
