#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace fw {

/// A collider of the interface that passes its touches on to the world behind it: as ground taps, as drags,
/// and as the two messages of MainTouchEventDelegate to whatever was tapped.
class MainTouch : public Component {
public:
    using EventTouch = void();
    using EventTouchGround = void(const Vector3& worldPoint);
    /// `delta` is in UI units.
    using EventMoving = void(Vector2 delta);

    Event<EventTouch> OnTouchEnd;
    Event<EventTouch> OnTouchBegin;
    /// At every release over the ground, also after a drag.
    Event<EventTouchGround> OnTouchGround;
    Event<EventMoving> OnMoving;

    /// Switches the node's collider.
    void Enable(bool on);
    /// What the main camera sees under the current touch.
    static std::optional<RayHit> Ray2Go();

    void HandlePress(bool down) override;
    void HandleDrag(Vector2 delta) override;
    void HandleDoubleClick() override;

private:
    bool mIsMoved = false;
};

}  // namespace fw
