#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Button;
class Label;
class Sprite;

/// A question or a notice. The template "UI/Base1/NodeTemplates/MessageBox" has this component on its root,
/// with the fields below set, and a child "Content" with a widget. The component binds its buttons itself.
class MessageBoxDialog : public Component {
public:
    enum class MessageBoxType { YesNo, OK };
    enum class MessageBoxResult { Yes, No, OK };
    using OnMessageBoxCallbackDelegate = std::function<void(MessageBoxResult)>;

    /// These give null when the template is missing.
    static MessageBoxDialog* ShowMessageYesNo(std::string text, OnMessageBoxCallbackDelegate callback,
                                              float delay);
    static MessageBoxDialog* ShowMessage(std::string text, OnMessageBoxCallbackDelegate callback,
                                         float delay);
    static MessageBoxDialog* ShowDialog(MessageBoxType type, std::string text,
                                        OnMessageBoxCallbackDelegate callback, float delay);

    /// Closes and answers: Yes for the name "Yes", No for "No" and OK for any other.
    void OnButtonClick(const std::string& name);
    void Hide();

    Handle<Label> LabelText;
    /// On nodes named "Yes", "No" and "Ok".
    Handle<Button> ButtonYes;
    Handle<Button> ButtonNo;
    Handle<Button> ButtonOK;
    Handle<Sprite> Mask;

private:
    void Awake() override;
    void DoShow();

    Handle<SceneNode> mContent;
    OnMessageBoxCallbackDelegate m_callback;
};

}  // namespace fw
