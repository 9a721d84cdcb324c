#pragma once

#include "core/components/DirtyObject.h"

namespace fw {

class Button;

/// A two-state button. Selecting it deselects all others below its parent.
class CheckBox : public DirtyObject {
public:
    using EventCheckBox = void(CheckBox* sender);

    bool IsSelected() const { return mIsSelected; }
    void SetIsSelected(bool selected);
    void OnClickSelecteBtn() { OnClick.Raise(this); }
    void OnClickUnSelecteBtn();
    void Refresh() override;

    /// Free for the owner.
    int Tag = 0;
    /// One of the two shows at a time.
    Handle<Button> SelectedButton;
    Handle<Button> UnSelectedButton;
    /// Optional; it shows while the box is selected, and fades when it has a panel.
    Handle<SceneNode> TargetPage;
    /// Raised for either button, before the state changes.
    Event<EventCheckBox> OnClick;

private:
    void Start() override;

    bool mIsSelected = false;
};

}  // namespace fw
