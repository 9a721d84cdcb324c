/*
 * Creates the curtain, closes it, reports to the caller and opens it again. Show passes its
 * settings to the component, Start sends both halves to the middle, and a timer of the same length
 * calls OnShowed, which raises the event, starts the second slide and schedules the end of the
 * node.
 */
#include "toolkit/widgets/SwitchPage.h"

#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widget.h"

namespace fw {
namespace {

/// From the middle to where a half is out of sight.
constexpr float kAway = 2000;
/// Of a slide's time.
constexpr float kFadeShare = 0.8f;
constexpr float kLingerSeconds = 0.1f;

}  // namespace

void SwitchPage::Show(Action onFinishSwitch, float duration, float delay) {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/SwitchPage",
                                                         SceneNode::Find("UI Root"), true);
    if (!node) {
        // The caller's change must happen even without a curtain.
        if (onFinishSwitch) onFinishSwitch();
        return;
    }
    auto* page = node->GetOrAdd<SwitchPage>();
    // Start reads both times, so they have to be set before it runs.
    page->Duration = duration;
    page->Delay = delay;
    page->OnFinishSwitch.Add(page, std::move(onFinishSwitch));
}

void SwitchPage::Start() {
    mLeftPage = ToolUtils::FindComponent<Widget>(Node(), "Left");
    mRightPage = ToolUtils::FindComponent<Widget>(Node(), "Right");
    mLeftPage->Node()->SetLocalPosition({-kAway, 0, 0});
    mRightPage->Node()->SetLocalPosition({kAway, 0, 0});
    for (Widget* half : {mLeftPage.Get(), mRightPage.Get()}) {
        half->SetAlpha(0);
        // The fade begins with the slide but takes 0.8 of its time, so a half is opaque before it
        // reaches the middle.
        Slide(*half, 0, 1, Delay, Delay);
    }
    CallAfter("OnShowed", Duration + Delay, [this] { OnShowed(); });
}

void SwitchPage::OnShowed() {
    OnFinishSwitch.Raise();
    // With a duration of 1 the fade waits 0.2 and lasts 0.8, so it ends together with the slide.
    const float fadeDelay = (1 - kFadeShare) * Duration;
    // Each half goes on in its own direction and leaves on the side opposite to where it came
    // from.
    Slide(*mLeftPage, kAway, 0, 0, fadeDelay);
    Slide(*mRightPage, -kAway, 0, 0, fadeDelay);
    Node()->DestroyAfter(Duration + kLingerSeconds);
    ToolUtils::FindComponent<Collider>(Node(), "EventMask")->SetEnabled(false);
}

void SwitchPage::Slide(Widget& half, float x, float alpha, float delay, float fadeDelay) const {
    // The closing slide may have a frame left, and the opening one must start from the middle.
    Tweens::Complete(half.Node());
    Tweens::MoveLocal(half.Node(), {x, 0, 0}, Duration).SetEase(Ease::Linear).SetDelay(delay);
    Tweens::Fade(&half, alpha, kFadeShare * Duration).SetEase(Ease::Linear).SetDelay(fadeDelay);
}

}  // namespace fw
