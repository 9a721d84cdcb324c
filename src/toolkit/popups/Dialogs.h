#pragma once

#include "toolkit/popups/PopupBoxBase.h"

namespace fw {

class InputField;

// The small popups. Each opener gives the popup, or null when its template is missing.

/// "UI/Base/NodeTemplates/InfoDialog", with the buttons "ButtonClose", "ButtonFacebook" and "ButtonRate".
/// A button whose link is not set is hidden.
class InfoDialog : public PopupBoxBase {
public:
    static InfoDialog* ShowDialog();
    void OnButtonClick(const std::string& name) override;

protected:
    void SuperAwake() override;
};

/// A message from a pony: "UI/Game/NodeTemplates/PlayerMsgBox", with the button "BtnClose", the Sprite
/// "PlayerIcon" and the Label "DressDescription".
class PlayerMsgBox : public PopupBoxBase {
public:
    /// The key -1 hides the icon.
    static PlayerMsgBox* Popup(int ponyKey, std::string description);
    void OnClickClose() { Hide({}, true); }
    void OnButtonClick(const std::string& name) override;

    int PlayerKey = 1001;
    std::string Description;

protected:
    void SuperStart() override;
};

/// A keypad: "UI/Game/NodeTemplates/UICheck", with this component on its root and the buttons "Btn00" to
/// "Btn09", "ButtonClose" and "ButtonGetFree".
class UICheck : public PopupBoxBase {
public:
    static UICheck* Show();
    using PopupBoxBase::Show;
    void OnButtonClick(const std::string& name) override;

    /// Shows the digits. Set by the template.
    Handle<InputField> mInput;

private:
    std::string mInputStr;
};

/// The offer of free gems: "UI/Game/NodeTemplates/UIGetFreeVideo", with the buttons "ButtonClose" and
/// "ButtonGetFree".
class UIGetFreeVideo : public PopupBoxBase {
public:
    static UIGetFreeVideo* Show();
    using PopupBoxBase::Show;
    void OnButtonClick(const std::string& name) override;
};

}  // namespace fw
