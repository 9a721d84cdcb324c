/*
 * Builds a question or notice from a template and hands the choice to a callback. ShowDialog fills
 * in the box and pops it up, at once or after a delay; a click goes through OnButtonClick, which
 * starts closing and then answers. The node is destroyed when the closing tween ends, so a box
 * serves for one question.
 */
#include "toolkit/popups/MessageBoxDialog.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace fw {
namespace {

constexpr float kPopTime = 0.4f;
constexpr float kDimAlpha = 0.4f;
const Vector3 kTinyScale{0.01f};
const Vector3 kTowardsCamera{0, 0, -400};

}  // namespace

MessageBoxDialog* MessageBoxDialog::ShowMessageYesNo(std::string text, OnMessageBoxCallbackDelegate callback,
                                                     float delay) {
    return ShowDialog(MessageBoxType::YesNo, std::move(text), std::move(callback), delay);
}

MessageBoxDialog* MessageBoxDialog::ShowMessage(std::string text, OnMessageBoxCallbackDelegate callback,
                                                float delay) {
    return ShowDialog(MessageBoxType::OK, std::move(text), std::move(callback), delay);
}

MessageBoxDialog* MessageBoxDialog::ShowDialog(MessageBoxType type, std::string text,
                                               OnMessageBoxCallbackDelegate callback, float delay) {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate(
        "UI/Base1/NodeTemplates/MessageBox", WidgetToolsExtends::GetActiveUIRootSceneNode(), true);
    if (!node) return nullptr;
    node->SetLocalPosition(kTowardsCamera);
    // Needs the component on the template's root, and its Awake done by now, as mContent is used
    // below.
    auto* box = node->Get<MessageBoxDialog>();
    box->m_callback = std::move(callback);
    box->LabelText->SetText(std::move(text));
    box->ButtonYes->Node()->SetActive(type == MessageBoxType::YesNo);
    box->ButtonNo->Node()->SetActive(type == MessageBoxType::YesNo);
    box->ButtonOK->Node()->SetActive(type == MessageBoxType::OK);
    if (delay > 0) {
        box->mContent->SetActive(false);
        box->CallAfter("DoShow", delay, [box] { box->DoShow(); });
    } else {
        box->DoShow();
    }
    return box;
}

void MessageBoxDialog::Awake() {
    mContent = Node()->FindChild("Content");
    for (Button* button : {ButtonYes, ButtonNo, ButtonOK}) {
        button->OnClick.Add(this, [this, button] { OnButtonClick(button->Node()->Name()); });
    }
}

void MessageBoxDialog::DoShow() {
    Common::PlaySoundEffect("Common:popup");
    mContent->SetActive(true);
    mContent->Get<Widget>()->SetAlpha(1);
    // Sets the size from which the tween below grows the content; left at full size it would not
    // pop.
    mContent->SetLocalScale(kTinyScale);
    Mask->SetAlpha(0);
    Tweens::Fade(Mask, kDimAlpha, kPopTime);
    Tweens::Scale(mContent, kOne, kPopTime).SetEase(Ease::OutBack);
}

void MessageBoxDialog::OnButtonClick(const std::string& name) {
    // Closing takes 0.4 s, so the box still exists while the callback runs, and the callback may
    // open another box.
    Hide();
    using enum MessageBoxResult;
    // The node "Ok" matches neither name and so gives OK.
    if (m_callback) m_callback(name == "Yes" ? Yes : name == "No" ? No : OK);
}

// Called directly, it closes without an answer, as m_callback is run by OnButtonClick alone.
void MessageBoxDialog::Hide() {
    Common::PlaySoundEffect("Common:close");
    // Without colliders the buttons take no second click during the closing, which would answer
    // twice.
    for (const Button* button : {ButtonYes, ButtonNo, ButtonOK}) {
        button->Node()->Get<Collider>()->SetEnabled(false);
    }
    Tweens::Fade(Mask, 0, kPopTime);
    Tweens::Scale(mContent, kTinyScale, kPopTime).SetEase(Ease::InBack).OnComplete([this] {
        Node()->Destroy();
    });
}

}  // namespace fw
