/*
 * Builds a main button with its row and column from sprite names, stacks the folding ones on the
 * main button and slides them out on a toggle. m_opened is flipped first, and the sprite swap, the
 * folding and the outside buttons all read it to choose their end state. Places are not stored but
 * worked out from the main button's position and size, so these must be known before the other
 * buttons are made. Clicks come in as messages and, after any handling here, go on to the click
 * target.
 */
#include "toolkit/menus/QmPopupMenu.h"

#include "core/sound/SoundManager.h"
#include "core/utils/ScreenUnits.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/Sprite.h"

namespace fw {
namespace {

constexpr const char* kClickMessage = "OnButtonClick";
constexpr const char* kClickClip = "ClickAni";
const Vector2 kAcross{1, 0};
const Vector2 kAlong{0, 1};

Tween Slide(SceneNode* button, const Vector3& place, bool opening, float seconds) {
    // A toggle may come while the last slide is still running, and two tweens must not pull at one
    // button.
    Tweens::Kill(button);
    return Tweens::MoveLocal(button, place, seconds).SetEase(opening ? Ease::OutBack : Ease::Linear);
}

}  // namespace

void QmPopupMenu::Awake() {
    // Turning back here leaves m_buttonMain null, which ToggleMenu and RemoveButton test before
    // doing anything.
    if (!ButtonAtlas || ButtonMain.empty()) return;
    m_buttonMain = MakeButton(Node(), ButtonMain, ButtonDepth);
    m_buttonMainSprite = m_buttonMain->FindChild(ButtonMain);
    m_buttonSize = m_buttonMainSprite->Get<Sprite>()->Size();
    // Half the size plus one keeps the whole button on the screen: 75 by 60 with Inwards (-1, 1)
    // gives (-38, 31). An anchor that is no corner counts as (1, 1) here.
    const Vector2 tuckedIn =
        (glm::floor(m_buttonSize / 2.0f) + 1.0f) * (Inwards() == Vector2(0) ? Vector2(1) : Inwards());
    m_originPosition = ButtonPosition == Vector2(0) ? tuckedIn : ButtonPosition;
    // MakeButton placed the main button while the origin was still zero, since the origin depends
    // on the size of its sprite.
    m_buttonMain->SetLocalPosition({m_originPosition, 0});
    if (!ButtonMainOpened.empty()) {
        m_buttonMainOpenedSprite =
            WidgetToolsExtends::AddSprite(m_buttonMain, ButtonAtlas, ButtonMainOpened, ButtonDepth)->Node();
        ShowMainSprite();
    }

    MakeButtons(Node(), ButtonHorizontal, false);
    MakeButtons(Node(), ButtonVertical, false);
    MakeButtons(m_verticalOutSideGo = SceneNode::Create("VerticalOutSide", Node()), ButtonVerticalOutSide,
                true);
    MakeButtons(m_horizontalOutSideGo = SceneNode::Create("HorizontalOutSide", Node()),
                ButtonHorizontalOutSide, true);
    if (!ButtonMoreGame.empty()) MakeButton(Node(), ButtonMoreGame, ButtonDepth);
    // The menu starts closed, so the outside buttons begin right next to the main one.
    PlaceOutsideButtons(false);

    Current = this;
    SoundManager::OnMuteCallback.Add(this, [this](bool isMute) { ShowMute(isMute); });
    // The callback tells only of later changes, so the present state is shown by hand.
    ShowMute(SoundManager::Mute());
}

SceneNode* QmPopupMenu::MakeButton(SceneNode* parent, const std::string& name, int depth) {
    SceneNode* button = WidgetToolsExtends::AddButton(parent, ButtonAtlas, name, depth, this, kClickMessage);
    button->SetLocalPosition({m_originPosition, 0});
    if (ClickAnimation) button->Add<ClipPlayer>()->AddClip(kClickClip, ClickAnimation);
    // The mute sprite lies on the same button, and ShowMute shows one of the two. Both handles are
    // set together, so ShowMute tests only the first.
    if (name == ButtonMusic && !ButtonMusicMute.empty()) {
        m_buttonMusicSprite = button->FindChild(name);
        m_buttonMusicMuteSprite =
            WidgetToolsExtends::AddSprite(button, ButtonAtlas, ButtonMusicMute, depth)->Node();
    }
    return button;
}

void QmPopupMenu::MakeButtons(SceneNode* parent, const Names& names, bool shown) {
    int depth = ButtonDepth;
    // Depths fall from 499 when ButtonDepth is 500, so the main button stays in front of those
    // folded onto it. Each list starts again from the top.
    for (const std::string& name : names) MakeButton(parent, name, --depth)->SetActive(shown);
}

void QmPopupMenu::ShowMute(bool isMute) {
    if (!m_buttonMusicSprite) return;
    m_buttonMusicSprite->SetActive(!isMute);
    m_buttonMusicMuteSprite->SetActive(isMute);
}

void QmPopupMenu::ShowMainSprite() {
    if (!m_buttonMainOpenedSprite) return;
    m_buttonMainSprite->SetActive(!m_opened);
    m_buttonMainOpenedSprite->SetActive(m_opened);
    m_buttonMain->Get<Button>()->FeedbackTarget = m_opened ? m_buttonMainOpenedSprite : m_buttonMainSprite;
}

Vector2 QmPopupMenu::Inwards() const {
    const auto* anchor = Node()->Get<ScreenAnchor>();
    // Fractions of 0, 0.5 and 1 become 1, 0 and -1, so a corner at (1, 0) gives (-1, 1). The
    // middle of an edge has a zero on one axis and is turned into zero on both.
    const Vector2 inwards = 1.0f - 2.0f * FractionOf(anchor ? anchor->ScreenSide() : Side::Center);
    return inwards.x != 0 && inwards.y != 0 ? inwards : Vector2(0);
}

// Zero steps is the main button's own place. With the origin at (51, 51), a button of 100 by 100,
// a space of 10 and Inwards (1, 1), two steps along the column give (51, 51 + 2 * 110) = (51,
// 271).
Vector3 QmPopupMenu::PlaceOf(std::size_t steps, const Vector2& axis) const {
    return {m_originPosition + static_cast<float>(steps) * axis * Inwards() *
                                   (m_buttonSize + static_cast<float>(ButtonSpace)),
            0};
}

void QmPopupMenu::Fold(const Names& names, const Vector2& axis) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        SceneNode* button = Node()->FindChild(names[i]);
        const Tween slide = Slide(button, PlaceOf(m_opened ? i + 1 : 0, axis), m_opened, ANIMATION_TIME);
        // A button shows as soon as it starts to slide out, but is hidden only when it is back on
        // the main one. The scale is reset then, so that it comes out at full size next time.
        if (m_opened) {
            button->SetActive(true);
            continue;
        }
        slide.OnComplete([button] {
            button->SetActive(false);
            button->SetLocalScale(kOne);
        });
    }
}

void QmPopupMenu::PlaceOutsideButtons(bool animated) {
    const auto line = [&](const SceneNode* parent, const Names& names, const Names& foldOut,
                          const Vector2& axis) {
        // Outside buttons begin after the folding ones while the menu is open. With three folding
        // buttons, the first outside one moves from step 1 to step 4.
        std::size_t steps = m_opened ? foldOut.size() : 0;
        for (const std::string& name : names) {
            SceneNode* button = parent->FindChild(name);
            const Vector3 place = PlaceOf(++steps, axis);
            if (animated) Slide(button, place, m_opened, ANIMATION_TIME);
            if (!animated) button->SetLocalPosition(place);
        }
    };
    line(m_horizontalOutSideGo, ButtonHorizontalOutSide, ButtonHorizontal, kAcross);
    line(m_verticalOutSideGo, ButtonVerticalOutSide, ButtonVertical, kAlong);
    // RemoveButton can destroy this button without clearing its name, so the node is looked up
    // before it is placed.
    if (Node()->FindChild(ButtonMoreGame)) line(Node(), {ButtonMoreGame}, ButtonVertical, kAlong);
}

void QmPopupMenu::ToggleMenu(bool clickCallback) {
    if (!m_buttonMain) return;
    // Listeners see the main button as the current one even when code and not a click toggles the
    // menu.
    Button::SetCurrent(m_buttonMain->Get<Button>());
    m_opened = !m_opened;
    ShowMainSprite();
    // Away from a corner there is no direction to fold in, so opening only swaps the main sprite,
    // moves nothing and raises no event. Closing always runs in full. The click is sent in both
    // cases.
    if (!m_opened || Inwards() != Vector2(0)) {
        Fold(ButtonHorizontal, kAcross);
        Fold(ButtonVertical, kAlong);
        PlaceOutsideButtons(true);
        (m_opened ? OnOpenMenu : OnCloseMenu).Raise();
    }
    if (clickCallback) SendClick();
    Button::SetCurrent(nullptr);
}

void QmPopupMenu::OpenMenu(bool clickCallback) {
    if (!m_opened) ToggleMenu(clickCallback);
}

void QmPopupMenu::CloseMenu(bool clickCallback) {
    if (m_opened) ToggleMenu(clickCallback);
}

void QmPopupMenu::HandleMessage(const Message& message) {
    if (message.Name == kClickMessage) OnButtonClick();
}

void QmPopupMenu::OnButtonClick() {
    if (!Button::Current()) return;
    const SceneNode& button = *Button::Current()->Node();
    if (ClickAudioClip) SoundManager::PlayEffect(ClickAudioClip, false, 1, 0);
    if (auto* player = button.Get<ClipPlayer>()) player->Play(kClickClip);
    // ToggleMenu sends the click itself, so going on would send it twice.
    if (button.Name() == ButtonMain) return ToggleMenu(true);
    // A click on the music button also goes on to the target. Its sprites are not touched here but
    // follow through the mute callback.
    if (button.Name() == ButtonMusic) SoundManager::SetMute(!SoundManager::Mute());
    SendClick();
}

void QmPopupMenu::SendClick() {
    if (ClickTarget && !ClickTargetMethod.empty())
        ClickTarget->Send({.Name = ClickTargetMethod, .Node = Node()});
}

void QmPopupMenu::RemoveButton(const std::string& name) {
    if (!m_buttonMain) return;
    // The name has to leave its list before the menu closes, because Fold and PlaceOutsideButtons
    // use the node of every listed name without a test. Only the first list that holds the name is
    // changed.
    for (Names* names :
         {&ButtonHorizontal, &ButtonVertical, &ButtonHorizontalOutSide, &ButtonVerticalOutSide}) {
        if (std::erase(*names, name) > 0) break;
    }
    // The outside buttons hang under nodes of their own, so direct children would not be enough.
    if (SceneNode* button = Node()->FindDescendant(name)) button->Destroy();
    // Closing moves the remaining buttons together. A menu that is already closed moves nothing
    // until its next toggle.
    CloseMenu(true);
}

void QmPopupMenu::SetDpOffset(const Vector2& dp) {
    SetPixelOffset(ToolUtils::Dp2Pixel(dp));
}

void QmPopupMenu::SetPixelOffset(const Vector2& pixels) {
    // Adds an anchor if there is none, whereas the getter leaves the node as it is and returns
    // zero.
    Node()->GetOrAdd<ScreenAnchor>()->SetOffset(ToolUtils::Pixel2Widget(pixels));
}

Vector2 QmPopupMenu::GetPixelOffset() const {
    const auto* anchor = Node()->Get<ScreenAnchor>();
    return anchor ? ToolUtils::Widget2Pixel(anchor->Offset()) : Vector2();
}

}  // namespace fw
