/*
 * Opens four small popups from templates and answers their buttons by node name. Open makes and
 * shows the popup, and the base routes clicks to OnButtonClick, where closing also destroys the
 * popup. The text and icon of a PlayerMsgBox are filled in at SuperStart, from fields its opener
 * sets.
 */
#include "toolkit/popups/Dialogs.h"

#include "core/basics/GameConst.h"
#include "core/sound/Common.h"
#include "core/utils/Ads.h"
#include "core/utils/Native.h"
#include "core/utils/Nodes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

constexpr std::string_view kDigitButton = "Btn0";

// Both the hiding in SuperAwake and the clicks in OnButtonClick go by this table, so a new link
// button needs an entry here and a larger array size.
std::array<std::pair<std::string_view, std::string_view>, 2> LinkButtons() {
    return {{{"ButtonFacebook", GameConst::FACEBOOK_URL}, {"ButtonRate", GameConst::STORE_APP_URL}}};
}

/// The two buttons that the keypad and the offer share.
void HandleOfferButton(PopupBoxBase& popup, std::string_view name) {
    if (name == "ButtonClose") {
        popup.Hide({}, true);
        Common::PlaySoundEffect("Common:button");
    } else if (name == "ButtonGetFree") {
        ToolUtils::ShowAdReward();
    }
}

}  // namespace

InfoDialog* InfoDialog::ShowDialog() {
    return Open<InfoDialog>("UI/Base/NodeTemplates/InfoDialog");
}

void InfoDialog::SuperAwake() {
    PopupBoxBase::SuperAwake();
    mPopType = BaseAction::DialogAnimationType::Scale;
    for (const auto& [button, link] : LinkButtons()) {
        if (SceneNode* node = Node()->FindDescendant(button)) node->SetActive(!link.empty());
    }
}

void InfoDialog::OnButtonClick(const std::string& name) {
    if (name == "ButtonClose") Hide({}, true);
    for (const auto& [button, link] : LinkButtons()) {
        if (name == button) ToolUtils::OpenURL(link);
    }
}

PlayerMsgBox* PlayerMsgBox::Popup(int ponyKey, std::string description) {
    auto* box = Open<PlayerMsgBox>("UI/Game/NodeTemplates/PlayerMsgBox");
    if (!box) return nullptr;
    // Open has already called Show by now, so this relies on SuperStart running later; reading the
    // fields in SuperAwake would be too early.
    box->PlayerKey = ponyKey;
    box->Description = std::move(description);
    return box;
}

void PlayerMsgBox::SuperStart() {
    auto* icon = ToolUtils::FindComponent<Sprite>(Node(), "PlayerIcon");
    const PlayerTemplate* pony = PlayerTemplate::Tem(PlayerKey);
    // Whenever the lookup gives null the icon is hidden, and the text is shown all the same.
    icon->Node()->SetActive(pony != nullptr);
    if (pony) icon->SetSpriteName(pony->Icon);
    ToolUtils::FindComponent<Label>(Node(), "DressDescription")->SetText(Description);
}

void PlayerMsgBox::OnButtonClick(const std::string& name) {
    if (name == "BtnClose") OnClickClose();
}

UICheck* UICheck::Show() {
    return Open<UICheck>("UI/Game/NodeTemplates/UICheck");
}

void UICheck::OnButtonClick(const std::string& name) {
    HandleOfferButton(*this, name);
    // Accepts the prefix plus one digit: "Btn07" has 4 + 1 characters and adds 7, while "Btn10"
    // fails on the prefix and "Btn0" on the length.
    if (name.size() == kDigitButton.size() + 1 && name.starts_with(kDigitButton) && name.back() >= '0' &&
        name.back() <= '9') {
        mInputStr += name.back();
        if (mInput) mInput->SetValue(mInputStr);
    }
}

UIGetFreeVideo* UIGetFreeVideo::Show() {
    return Open<UIGetFreeVideo>("UI/Game/NodeTemplates/UIGetFreeVideo");
}

void UIGetFreeVideo::OnButtonClick(const std::string& name) {
    HandleOfferButton(*this, name);
}

}  // namespace fw
