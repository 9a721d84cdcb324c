/*
 * Animates a speech bubble with its own tweens instead of the base's show and hide. Show widens
 * the bubble, then fades in the text and enables taps; a tap or the timer leads to HideDialogue,
 * whose last tween calls Hide to switch the node off and raise HideDialogCallback. All three stop
 * what is under way, so they may interrupt one another.
 */
#include "toolkit/popups/DialogBox.h"

#include "core/animation/Entity.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr std::string_view kHideDialogue = "HideDialogue";
constexpr float kFadeTime = 0.3f;
constexpr float kGrowTime = 0.6f;
constexpr float kClosedWidth = 32;
constexpr float kWidthBeyondScreen = 1000;
constexpr float kDimAlpha = 0.3f;
constexpr float kBubbleAlpha = 0.5f;
constexpr float kFlightTime = 1;
const Vector3 kPonyAway{1.23f, 0, 0};

}  // namespace

void DialogBox::SuperAwake() {
    PopupBoxBase::SuperAwake();
    mPopType = BaseAction::DialogAnimationType::Scale;
    if (mEntity) mEntity->PlayAnimation("0009_Fly_Idle", WrapMode::Loop, 0.6f, 0.6f);
    MoveIn();
    Popup();

    MaskSprite->SetAlpha(0);
    Background->SetAlpha(0);
    Background->SetWidth(kClosedWidth);
    Label->SetAlpha(0);
    Mask->SetEnabled(false);
    Mask->OnClick.Add(this, std::bind_front(&DialogBox::OnClickSkip, this));
}

// With bHide off a tap is ignored, and the timer set in Show still closes the bubble.
bool DialogBox::OnClickSkip(DragObject*) {
    if (bHide) HideDialogue();
    return false;
}

void DialogBox::Show(const std::string& content, float hidetime, bool bAutoHide) {
    // A closing left running would end in Hide and switch the node off under the new message.
    StopTweens();
    Node()->SetActive(true);
    bHide = bAutoHide;
    Label->SetText(content);
    Tweens::Fade(MaskSprite, kDimAlpha, kFadeTime);
    Tweens::Fade(Background, kBubbleAlpha, kFadeTime);
    Tweens::Width(Background, static_cast<float>(Screen::Width()) + kWidthBeyondScreen, kGrowTime)
        .SetEase(Ease::InOutBack)
        .OnComplete([this] {
            Tweens::Fade(Label, 1, kFadeTime);
            Mask->SetEnabled(true);
        });
    // Counted from this call, so the 0.6 s of growing is part of `hidetime`.
    CallAfter(kHideDialogue, hidetime, [this] { HideDialogue(); });
    MoveIn();
}

void DialogBox::HideDialogue() {
    MoveOut({});
    StopTweens();
    Tweens::Fade(MaskSprite, 0, kFadeTime);
    Tweens::Fade(Label, 0, kFadeTime);
    // The text and the dimming go in the first 0.3 s and the bubble in the next, so Hide comes
    // after about 0.6 s.
    Tweens::Fade(Background, 0, kFadeTime).SetDelay(kFadeTime).SetEase(Ease::Linear);
    Tweens::Width(Background, kClosedWidth, kFadeTime)
        .SetDelay(kFadeTime)
        .SetEase(Ease::InOutBack)
        .OnComplete([this] { Hide(); });
}

void DialogBox::Hide() {
    StopTweens();
    // Clear, so that the next message fades in like the first rather than starting with a dark flash.
    MaskSprite->SetAlpha(0);
    Background->SetAlpha(1);
    Node()->SetActive(false);
    HideDialogCallback.Raise();
}

void DialogBox::StopTweens() {
    CancelCalls(kHideDialogue);
    Tweens::Kill(Background);
    Tweens::Kill(MaskSprite);
    Tweens::Kill(Label);
    Mask->SetEnabled(false);
}

void DialogBox::MoveIn() {
    FlyPonyTo(kZero);
}

void DialogBox::MoveOut(Action callback) {
    FlyPonyTo(kPonyAway).OnComplete(std::move(callback));
}

Tween DialogBox::FlyPonyTo(const Vector3& position) {
    if (!mEntity) return {};
    // Drops the flight under way, so that two tweens do not pull the pony to different places.
    Tweens::Kill(mEntity->Node());
    return Tweens::MoveLocal(mEntity->Node(), position, kFlightTime).SetEase(Ease::Linear);
}

}  // namespace fw
