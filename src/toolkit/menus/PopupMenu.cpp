/*
 * Hangs a dark, touchable mask behind the current menu and fades it as that menu opens and closes.
 * A touch on the mask closes the menu, whose close event then comes back here to fade the mask
 * out. Clicks arrive as messages and are told apart by the name of the current button.
 */
#include "toolkit/menus/PopupMenu.h"

#include "core/sound/Common.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "toolkit/menus/QmPopupMenu.h"
#include "toolkit/popups/Dialogs.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr int kMaskBehindButtons = 50;
constexpr float kMaskScale = 2999;
constexpr float kMaskAlpha = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void PopupMenu::Start() {
    // The menu has to be awake by now: without one, neither the mask nor the subscriptions are
    // made.
    QmPopupMenu* menu = QmPopupMenu::Current;
    if (!menu) return;
    menu->OnOpenMenu.Add(this, [this] { ShowMask(true); });
    menu->OnCloseMenu.Add(this, [this] { ShowMask(false); });

    // Folding buttons count down from ButtonDepth by one each, so a gap of 50 keeps the mask below
    // lists of up to 49.
    Sprite* sprite = WidgetToolsExtends::AddSprite(Node(), menu->ButtonAtlas, "none",
                                                   menu->ButtonDepth - kMaskBehindButtons);
    sprite->SetTint(kClear);
    sprite->Node()->SetName("Mask");
    sprite->Node()->SetLocalScale({kMaskScale, kMaskScale, 1});
    mMask = sprite->Node()->Add<DragObject>();
    mMask->NoTouchEffect = true;
    mMask->CanDragMove = false;
    mMask->TouchIncreaseZorder = 0;
    mMask->OnTouchBegin.Add(this, [this](DragObject*) { return OnTouchMaskSprite(); });
    SwitchMask(false);
}

void PopupMenu::ShowMask(bool shown) {
    // The mask is switched on before it fades in, but off only once it has faded out. The menu
    // events below do not wait for the fade.
    if (shown) SwitchMask(true);
    auto* sprite = mMask->Node()->Get<Sprite>();
    Tweens::Kill(sprite);
    Tweens::Fade(sprite, shown ? kMaskAlpha : 0, kFadeSeconds).SetOwner(this).OnComplete([=, this] {
        SwitchMask(shown);
    });
    (shown ? OnMenuOpen : OnMenuClose).Raise();
}

void PopupMenu::SwitchMask(bool on) {
    mMask->SetEnabled(on);
    mMask->Node()->SetActive(on);
}

bool PopupMenu::OnTouchMaskSprite() {
    if (QmPopupMenu::Current) QmPopupMenu::Current->CloseMenu(true);
    mMask->RemoveEventFocus();
    return true;
}

void PopupMenu::HandleMessage(const Message& message) {
    if (message.Name == "OnPopupMenuClick") OnPopupMenuClick();
}

void PopupMenu::OnPopupMenuClick() {
    // The menu sets the current button before it sends a click, also when it is toggled from code
    // with a callback.
    if (!Button::Current()) return;
    const std::string name = Button::Current()->Node()->Name();
    for (const char* sounding : {"but_home", "but_menu_open", "but_mic_o", "but_mgame", "but_gamecenter"}) {
        if (name == sounding) Common::PlaySoundEffect("Common:button");
    }
    if (name == "but_take_photo") OnClickTakePhoto.Raise();
    if (name == "but_home") OnClickGoHome.Raise();
    if (name == "but_info") InfoDialog::ShowDialog();
}

}  // namespace fw
