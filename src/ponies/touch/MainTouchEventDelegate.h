#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Turns the taps that a MainTouch sends to its node's collider into events.
class MainTouchEventDelegate : public Component {
public:
    static constexpr const char* kClickMessage = "OnMainTouchClick";
    static constexpr const char* kDoubleClickMessage = "OnMainTouchDoubleClick";

    Event<void()> OnClick;
    /// After the click of the second tap.
    Event<void()> OnDoubleClick;
    /// With `index`, right after OnClick.
    Event<void(int)> OnClickIndex;
    int index = 0;

    void OnMainTouchClick() {
        OnClick.Raise();
        OnClickIndex.Raise(index);
    }
    void OnMainTouchDoubleClick() { OnDoubleClick.Raise(); }

    void HandleMessage(const Message& message) override {
        if (message.Name == kClickMessage) OnMainTouchClick();
        if (message.Name == kDoubleClickMessage) OnMainTouchDoubleClick();
    }
};

}  // namespace fw
