#include "engine/ui/Button.h"

#include "engine/scene/Guard.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

constexpr float kReboundSeconds = 0.45f;

Handle<Button> gCurrent;

}  // namespace

Button* Button::Current() {
    return gCurrent;
}

void Button::SetCurrent(Button* button) {
    gCurrent = button;
}

Event<void(const std::string&)>& Button::OnSound() {
    static Event<void(const std::string&)> event;
    return event;
}

void Button::AddClickMessage(Component* target, std::string name) {
    const auto isSame = [&](const ClickMessage& known) {
        return known.Target.Get() == target && known.Name == name;
    };
    if (std::ranges::none_of(mMessages, isSame)) mMessages.push_back({target, std::move(name)});
}

std::string Button::NormalSprite() const {
    const Sprite* sprite = StateSprite();
    return mCoveredSprite.empty() && sprite ? sprite->SpriteName() : mCoveredSprite;
}

void Button::SetNormalSprite(std::string name) {
    mCoveredSprite.clear();
    if (Sprite* sprite = StateSprite()) sprite->SetSpriteName(std::move(name));
    ShowState();
}

float Button::ShownScale() const {
    return Mix(1.0f, PressedScale, PressAmount());
}

Color Button::ShownTint() const {
    // A disabled sprite already shows the state, so it gets no tint as well.
    if (!IsEnabled()) return DisabledSprite.empty() ? DisabledTint : kWhite;
    return Lerp(kWhite, PressedTint, PressAmount());
}

void Button::HandlePress(bool down) {
    if (!IsEnabled() || down == mPressed) return;
    mPressed = down;
    mTouchId = TouchDispatcher::CurrentId();
    // PressAmount reads this only while the button is up, so the value set on a press goes unused.
    mReleaseTime = Time::Real();
    ShowState();
}

void Button::HandleClick() {
    if (!IsEnabled()) return;
    // A handler may click another button; the outer one becomes current again afterwards.
    const Handle<Button> outer = std::exchange(gCurrent, this);
    if (!Sound.empty()) OnSound().Raise(Sound);
    // Loops over a copy, since a handler may add messages meanwhile.
    for (const ClickMessage& message : std::vector(mMessages)) {
        if (!message.Target) continue;
        Guarded([&] { message.Target->HandleMessage({.Name = message.Name, .Node = Node()}); });
    }
    Guarded([&] { OnClick.Raise(); });
    gCurrent = outer;
}

void Button::OnDisable() {
    // Set directly, as HandlePress ignores a disabled button.
    mPressed = false;
    ShowState();
}

void Button::LateUpdate() {
    if (!mPressed) return;
    // A touch that is dropped or handed on sends no release.
    const TouchRecord* touch = TouchDispatcher::Find(mTouchId);
    if (!touch || touch->Pressed.Get() != Node()) HandlePress(false);
}

Sprite* Button::StateSprite() const {
    return (FeedbackTarget ? FeedbackTarget.Get() : Node())->GetInChildren<Sprite>(true);
}

void Button::ShowState() {
    const std::string standIn = !IsEnabled() ? DisabledSprite : mPressed ? PressedSprite : "";
    if (standIn.empty() && mCoveredSprite.empty()) return;
    Sprite* sprite = StateSprite();
    if (!sprite) return;
    // Read before the swap, as it may be the sprite's current name. With normal sprite Play and
    // pressed sprite Down, a press covers Play and shows Down; the release shows Play and clears
    // the covered name.
    const std::string normal = NormalSprite();
    sprite->SetSpriteName(standIn.empty() ? normal : standIn);
    mCoveredSprite = standIn.empty() ? "" : normal;
}

float Button::PressAmount() const {
    if (mPressed) return 1;
    const auto since = static_cast<float>(Time::Real() - mReleaseTime);
    // The elastic curve overshoots 1, so the amount dips below 0 and the scale briefly swings past
    // normal. At 0.225 seconds the curve is read at 0.5.
    return 1 - Evaluate(Ease::OutElastic, Clamp01(since / kReboundSeconds));
}

}  // namespace fw
