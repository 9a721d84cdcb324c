#pragma once

#include <limits>
#include <optional>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace fw {

class Camera;

inline constexpr int kNoTouch = std::numeric_limits<int>::min();

/// Lets the world camera on its node deliver touches to the colliders that it sees.
class TouchCamera : public Component {
public:
    /// Narrows the camera's own mask.
    LayerMask Mask = kDefaultRaycastLayers;
};

/// One finger, from its press to its release. Handlers may change it; what follows goes by what they leave.
struct TouchRecord {
    int Id = kNoTouch;
    /// In screen pixels, like the two movements.
    Vector2 Position;
    Vector2 Delta;
    Vector2 TotalDelta;

    /// Hears the release and the click.
    Handle<SceneNode> Pressed;
    /// Hears the drag messages.
    Handle<SceneNode> Dragged;
    /// Under the finger now, and before its last move.
    Handle<SceneNode> Current;
    Handle<SceneNode> Last;

    bool DragStarted = false;
    /// Cleared once the finger has strayed too far, or has scrolled something.
    bool CanClick = true;

    /// No node hears any more of this touch.
    void Drop();
    /// The rest of the gesture goes to `node` as if it had been pressed here; it gets no press message.
    void HandTo(SceneNode* node);
};

/// Turns the fingers of Input into the Handle... notices of components: press; drag start, drags and drag end
/// once the finger has left its spot; release; then click and double click, or drop.
///
/// A touch goes to the interface (by camera, panel and widget depth) and otherwise to the nearest collider
/// seen by a TouchCamera. A collider has the depth of its node's widget, or else of the lowest one below it;
/// without any it is behind all of its panel. One that is clipped away or faded out, or whose own widget is
/// disabled, takes no touch.
namespace TouchDispatcher {

/// The touch whose message is being sent, or null.
TouchRecord* Current();
/// Its id, or kNoTouch.
int CurrentId();
/// For a hand-over: holds until the dispatcher turns to the next touch or frame.
void SetCurrent(TouchRecord* touch);
/// Null when that finger is not down. Do not keep the record beyond the call.
TouchRecord* Find(int id);
/// Drops the current touch or, between messages, the one of that id.
inline void DropCurrentOr(int id) {
    if (TouchRecord* touch = Current() ? Current() : Find(id)) touch->Drop();
}
/// Where the last touch that was handled is or ended, in screen pixels.
Vector2 LastPosition();

/// While off, a finger that comes down beside another is ignored. On at first.
bool IsMultiTouch();
void SetMultiTouch(bool allowed);

/// The node that a touch at that pixel would press, or null.
SceneNode* NodeAt(const Vector2& screenPoint);
/// The same, but null for the world.
SceneNode* InterfaceNodeAt(const Vector2& screenPoint);
/// The camera through which the node is touched: its root's, or else the first TouchCamera that sees it.
Camera* CameraOf(const SceneNode& node);
/// Where a screen point meets the node's x-y plane, in the node's own space.
std::optional<Vector2> PointOn(const SceneNode& node, const Vector2& screenPoint);

/// For the frame loop, and for the engine's end.
void Dispatch();
void Reset();

}  // namespace TouchDispatcher
}  // namespace fw
