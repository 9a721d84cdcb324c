#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Turns the touches on its node's collider into events. A listener that needs the motion reads the
/// current touch.
class WidgetEventDelegate : public Component {
public:
    using EventParams = void(WidgetEventDelegate* sender);

    void HandlePress(bool down) override { (down ? OnTouchBegin : OnTouchEnd).Raise(this); }
    void HandleDrag(Vector2 /*delta*/) override { OnMoving.Raise(this); }

    Event<EventParams> OnTouchBegin;
    Event<EventParams> OnTouchEnd;
    Event<EventParams> OnMoving;
};

}  // namespace fw
