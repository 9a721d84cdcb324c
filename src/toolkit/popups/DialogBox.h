#pragma once

#include "engine/tween/Tween.h"
#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

class DragObject;
class Entity;
class Label;

/// The speech bubble that every scene has for hints and messages. Of a popup it uses only the wake-up, so
/// the layer that swallows touches is up all the while it shows.
///
/// The template "UI/Base/NodeTemplates/DialogBox" has this component on its root, with the fields below
/// set, and the children "content" and "mask" of any popup.
class DialogBox : public PopupBoxBase {
public:
    /// Opens with that text, whatever state it is in, and closes after `hidetime` seconds or, with
    /// `bAutoHide`, at a tap.
    void Show(const std::string& content, float hidetime, bool bAutoHide);
    /// Starts closing.
    void HideDialogue();
    /// Ends closing at once.
    void Hide();
    using PopupBoxBase::Hide;
    void MoveIn();
    void MoveOut(Action callback);
    void Popup() { Node()->SetLocalPosition(kZero); }

    /// Raised each time it has closed.
    Event<void()> HideDialogCallback;

    Handle<fw::Label> Label;
    /// The area that takes the tap. Its widget must lie above depth 999, and it should not move or lift.
    Handle<DragObject> Mask;
    /// Dims the scene to alpha 0.3.
    Handle<Sprite> MaskSprite;
    /// The bubble: it grows from a width of 32 to the screen's pixels plus 1000, at alpha 0.5.
    Handle<Sprite> Background;
    /// The flying pony, with the clip "0009_Fly_Idle". It moves between local x = 1.23 (away) and 0.
    Handle<Entity> mEntity;

protected:
    void SuperAwake() override;

private:
    bool OnClickSkip(DragObject* sender);
    /// Ends the opening or closing under way, and the wait between them.
    void StopTweens();
    Tween FlyPonyTo(const Vector3& position);

    bool bHide = true;
};

}  // namespace fw
