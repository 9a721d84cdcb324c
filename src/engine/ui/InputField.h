#pragma once

#include "engine/ui/Label.h"

namespace fw {

/// One line of text in a label. With a collider on its node, a touch gives it the keyboard until Enter or a
/// touch elsewhere.
class InputField : public Component {
public:
    /// The label's text at this moment becomes the hint that shows while the field is empty.
    void SetLabel(Label* label);

    const std::string& Value() const { return mValue; }
    void SetValue(std::string value);
    /// In characters; 0 allows any number.
    int CharacterLimit = 0;

    Event<void()> OnChange;
    Event<void()> OnSubmit;

    void HandleSelect(bool selected) override;
    void HandleClick() override { HandleSelect(true); }

private:
    void Update() override;
    void Show();

    Handle<Label> mLabel;
    std::string mHint;
    std::string mValue;
    bool mTyping = false;
};

}  // namespace fw
