#pragma once

#include "engine/scene/Component.h"

namespace fw {

class DragObject;

/// The click target of the current QmPopupMenu, whose ClickTargetMethod must be "OnPopupMenuClick". It dims
/// the screen while the menu is open and turns the clicks into actions.
class PopupMenu : public Component {
public:
    using EventParamNull = void();

    Event<EventParamNull> OnClickGoHome;
    Event<EventParamNull> OnClickTakePhoto;
    Event<EventParamNull> OnMenuOpen;
    Event<EventParamNull> OnMenuClose;

    void OnPopupMenuClick();
    void HandleMessage(const Message& message) override;

private:
    void Start() override;
    void ShowMask(bool shown);
    void SwitchMask(bool on);
    bool OnTouchMaskSprite();

    Handle<DragObject> mMask;
};

}  // namespace fw
