/*
 * Finds the menu's buttons by name, ties handlers to them and keeps the sound button's sprite in
 * line with the mute setting. The static Bind functions serve other owners too, and the handlers
 * answer with a click sound.
 */
#include "ponies/MenuButtons.h"

#include "core/basics/GameConst.h"
#include "core/sound/Common.h"
#include "core/utils/Native.h"
#include "core/utils/Nodes.h"
#include "engine/ui/Button.h"
#include "toolkit/popups/Dialogs.h"

namespace fw {
namespace {

constexpr std::string_view kClick = "Common:button";

}  // namespace

// The button must exist, since the result is used unchecked. A handler that captures an object
// needs that same object as `owner`, or it could outlive what it captured.
Button* MenuButtons::Bind(const Object* owner, std::string_view name, Action handler) {
    auto* button = ToolUtils::FindComponent<Button>(SceneNode::Find(GameConst::UIRootName), name);
    button->OnClick.Add(owner, std::move(handler));
    return button;
}

void MenuButtons::BindLink(const Object* owner, std::string_view name, std::string_view url, Action handler) {
    Bind(owner, name, std::move(handler))->Node()->SetActive(!url.empty());
}

void MenuButtons::Awake() {
    mSoundBtn = Bind(this, "Sound", [this] { OnClickSound(); });
    Bind(this, "Info", OnClickInfo);
    BindLink(this, "More", GameConst::STORE_APP_MORE_URL, OnClickMore);
    // Needs mSoundBtn, so it comes after the binding.
    ShowMute();
}

void MenuButtons::ShowMute() {
    mSoundBtn->SetNormalSprite(SoundManager::Mute() ? "Btn_SoundOff" : "Btn_SoundOn");
}

void MenuButtons::OnClickSound() {
    SoundManager::SetMute(!SoundManager::Mute());
    ShowMute();
    // Played after the switch, so the click falls under the new mute setting.
    Common::PlaySoundEffect(kClick);
}

void MenuButtons::OnClickInfo() {
    InfoDialog::ShowDialog();
    Common::PlaySoundEffect(kClick);
}

void MenuButtons::OnClickMore() {
    Common::PlaySoundEffect(kClick);
    ToolUtils::OpenURL(GameConst::STORE_APP_MORE_URL);
}

void MenuButtons::OnClickForparents() {
    ToolUtils::OpenURL(GameConst::FOR_PARENTS_URL);
    Common::PlaySoundEffect(kClick);
}

}  // namespace fw
