/*
 * Turns the fingers of a frame into notices for the nodes they touch. Dispatch passes each finger
 * to Follow, which keeps a TouchRecord from its beginning to its end or cancellation and runs
 * Press, Move and Release on it. Handlers reach that record through Current and may hand it to
 * another node or drop it, so later steps read its fields again.
 */
#include "engine/ui/TouchDispatcher.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRoot.h"

namespace fw {

void TouchRecord::Drop() {
    // With these empty, later moves and the release send no notices, though the record stays until
    // the finger lifts.
    Pressed = Dragged = Current = nullptr;
    DragStarted = false;
}

void TouchRecord::HandTo(SceneNode* node) {
    Pressed = Dragged = Current = Last = node;
    // The distance starts again, so the new node gets its own drag start after the usual
    // threshold.
    Delta = TotalDelta = {};
    DragStarted = false;
}

namespace TouchDispatcher {
namespace {

/// In UI units. Small fingers wobble: a press stays still within the first, and still clicks within the
/// second.
constexpr float kDragDistance = 10;
constexpr float kClickDistance = 50;
constexpr double kDoubleClickSeconds = 0.35;

struct State {
    // A map leaves its other records in place when one is added or erased, so pointers to them
    // stay valid.
    std::map<int, TouchRecord> Touches;
    TouchRecord* Current = nullptr;
    Vector2 LastPosition;
    bool IsMultiTouch = true;
    Handle<SceneNode> Selected;
    Handle<SceneNode> LastClicked;
    double LastClickTime = 0;
};

State gState;

// The argument types come from the notice alone, which lets a Handle convert to the parameter's
// type.
template <class... Args>
void Send(SceneNode* node, void (Component::*notice)(Args...), std::type_identity_t<Args>... args) {
    if (node) node->Notify([&](Component& component) { (component.*notice)(args...); });
}

float Travelled(const TouchRecord& touch) {
    return glm::length(touch.TotalDelta) * UiRoot::UnitsPerPixel();
}

void Press(TouchRecord& touch) {
    touch.HandTo(NodeAt(touch.Position));
    // Pressing the selected node again sends no select notices; pressing empty space deselects.
    // The new selection is stored before the old node hears of its loss.
    if (gState.Selected.Get() != touch.Pressed.Get()) {
        Send(std::exchange(gState.Selected, touch.Pressed), &Component::HandleSelect, false);
        Send(touch.Pressed, &Component::HandleSelect, true);
    }
    Send(touch.Pressed, &Component::HandlePress, true);
}

void Move(TouchRecord& touch) {
    touch.TotalDelta += touch.Delta;
    // TotalDelta is the distance from the start, not the path's length. Moving 60 units out and
    // back ends at 0, but the click stays lost.
    if (Travelled(touch) > kClickDistance) touch.CanClick = false;
    if (!touch.Dragged) return;
    touch.Last = std::exchange(touch.Current, NodeAt(touch.Position));

    if (!touch.DragStarted) {
        if (Travelled(touch) < kDragDistance) return;
        // The first step makes up for the way so far, so that what is dragged stays under the finger.
        touch.Delta = touch.TotalDelta;
        touch.DragStarted = true;
        Send(touch.Dragged, &Component::HandleDragStart);
        // The drag start handler may have dropped the touch or handed it on, which clears
        // DragStarted. The check before HandleDrag guards against the same.
        if (touch.DragStarted) Send(touch.Current, &Component::HandleDragOver, touch.Dragged);
    } else if (touch.Last.Get() != touch.Current.Get()) {
        Send(touch.Last, &Component::HandleDragOut, touch.Dragged);
        Send(touch.Current, &Component::HandleDragOver, touch.Dragged);
    }
    if (touch.DragStarted) Send(touch.Dragged, &Component::HandleDrag, touch.Delta);
}

void Click(Handle<SceneNode> node) {
    const bool isSecond =
        gState.LastClicked.Get() == node.Get() && Time::Real() - gState.LastClickTime < kDoubleClickSeconds;
    // Forgetting the node after a double click makes a third quick click a first one again: clicks
    // at 0, 0.2 and 0.4 seconds give one double click.
    gState.LastClicked = isSecond ? nullptr : node.Get();
    gState.LastClickTime = Time::Real();
    Send(node, &Component::HandleClick);
    if (isSecond) Send(node, &Component::HandleDoubleClick);
}

void Release(TouchRecord& touch, bool wasCanceled) {
    if (touch.DragStarted) {
        Send(touch.Current, &Component::HandleDragOut, touch.Dragged);
        Send(touch.Dragged, &Component::HandleDragEnd);
    }
    // A canceled touch still ends its drag and its press, so no node stays held; only the click or
    // drop is left out.
    Send(touch.Pressed, &Component::HandlePress, false);
    if (wasCanceled || !touch.Pressed) return;
    // A click wins over a drop: a drag of 30 units has started but still clicks, unless a handler
    // cleared CanClick.
    if (touch.CanClick) {
        Click(touch.Pressed);
    } else if (touch.DragStarted && touch.Current.Get() != touch.Dragged.Get()) {
        Send(touch.Current, &Component::HandleDrop, touch.Dragged);
    }
}

void Follow(const Touch& finger) {
    const bool begins = finger.Phase == TouchPhase::Began;
    // With multi-touch off, a second finger gets no record, so its later phases end at the null
    // check below.
    if (begins && (gState.IsMultiTouch || gState.Touches.empty())) {
        gState.Touches[finger.FingerId] = {finger.FingerId, finger.Position};
    }
    TouchRecord* touch = gState.Current = Find(finger.FingerId);
    if (!touch) return;
    touch->Delta = finger.Position - touch->Position;
    gState.LastPosition = touch->Position = finger.Position;

    if (begins) return Press(*touch);
    // The finger may have moved in its last frame too, so the move comes before the release.
    if (touch->Delta != Vector2(0)) Move(*touch);
    if (finger.Phase != TouchPhase::Ended && finger.Phase != TouchPhase::Canceled) return;
    Release(*touch, finger.Phase == TouchPhase::Canceled);
    // Erased only after Release, so that its handlers can still find the touch.
    gState.Touches.erase(finger.FingerId);
}

}  // namespace

TouchRecord* Current() {
    return gState.Current;
}

int CurrentId() {
    return gState.Current ? gState.Current->Id : kNoTouch;
}

void SetCurrent(TouchRecord* touch) {
    gState.Current = touch;
}

TouchRecord* Find(int id) {
    const auto found = gState.Touches.find(id);
    return found == gState.Touches.end() ? nullptr : &found->second;
}

Vector2 LastPosition() {
    return gState.LastPosition;
}

bool IsMultiTouch() {
    return gState.IsMultiTouch;
}

void SetMultiTouch(bool allowed) {
    gState.IsMultiTouch = allowed;
}

void Dispatch() {
    for (const Touch& finger : Input::Touches()) Follow(finger);
    // The last record may have just been erased, so the pointer must not outlive the loop.
    gState.Current = nullptr;
}

void Reset() {
    // Forgets all touches without release notices, and allows multi-touch again.
    gState = {};
}

}  // namespace TouchDispatcher
}  // namespace fw
