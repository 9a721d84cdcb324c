/*
 * Keeps a UTF-8 string that the keyboard edits while the field is selected, and mirrors it in a
 * label. Typing, Backspace and outside calls all end in SetValue, which trims, compares, stores
 * and shows the text before it raises OnChange.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"

namespace fw {
namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes look like 10xxxxxx; each other byte begins a character.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void InputField::SetLabel(Label* label) {
    mLabel = label;
    mHint = label ? label->Text() : "";
    Show();
}

void InputField::SetValue(std::string value) {
    int count = 0;
    const auto isTooMany = [&](char byte) { return StartsCharacter(byte) && ++count > CharacterLimit; };
    // Cuts where the first surplus character starts, so none is split: with a limit of 2, "aéb"
    // becomes "aé".
    if (CharacterLimit > 0) value.erase(std::ranges::find_if(value, isTooMany), value.end());
    if (value == mValue) return;
    mValue = std::move(value);
    Show();
    OnChange.Raise();
}

void InputField::HandleSelect(bool selected) {
    mTyping = selected && IsEnabled();
    Show();
}

void InputField::Update() {
    if (!mTyping) return;
    std::string value = mValue + Input::TypedText();
    if (Input::WasKeyPressed(Key::Backspace)) {
        while (!value.empty() && !StartsCharacter(value.back())) value.pop_back();
        if (!value.empty()) value.pop_back();
    }
    SetValue(std::move(value));
    if (!Input::WasKeyPressed(Key::Enter)) return;
    HandleSelect(false);
    OnSubmit.Raise();
}

void InputField::Show() {
    if (mLabel) mLabel->SetText(mTyping ? mValue + "|" : mValue.empty() ? mHint : mValue);
}

}  // namespace fw
