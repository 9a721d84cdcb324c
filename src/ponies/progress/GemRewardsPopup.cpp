/*
 * Shows a gift box that opens at a touch, or by itself after a wait, and reveals the gems won.
 * SuperStart hides the gift in the closed box, and OnShowedOver starts listening once the popup is
 * fully shown. BeginOpening then lifts the lid, RevealGift follows, and OnCompleted is raised
 * last; named delayed calls link these steps.
 */
#include "ponies/progress/GemRewardsPopup.h"

#include "core/animation/Entity.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/ui/Label.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr std::string_view kAutoOpen = "AutoOpen";
constexpr float kPatience = 6;
constexpr float kLidFade = 0.15f;
constexpr float kLidTime = 0.3f;
constexpr float kGiftGrowTime = 0.3f;
constexpr float kGiftRiseTime = 0.6f;
constexpr float kAdmireTime = 2;
const Vector3 kGiftInBox{0, -80, -300};
const Vector3 kGiftShown{0, 60, -300};
const Vector3 kGiftStartScale{0.3f};

}  // namespace

GemRewardsPopup* GemRewardsPopup::Popup(int gemNum, Action callback) {
    auto* popup = Open<GemRewardsPopup>("UI/Game/NodeTemplates/GemRewardsPopup");
    if (popup) {
        popup->OnCompleted.Add(popup, std::move(callback));
        // Set right after opening, because SuperStart writes this number on the label and has to
        // run later.
        popup->GemNum = gemNum;
    } else if (callback) {
        // If the popup cannot be opened, the callback runs at once, so a caller waiting for it
        // still goes on; the result is then null.
        callback();
    }
    return popup;
}

void GemRewardsPopup::SuperStart() {
    mTouchBoard = ToolUtils::FindComponent<DragObject>(Node(), "TouchBoard");
    mRewardsItem = ToolUtils::FindComponent<Widget>(Node(), "Gift_coin");
    // These are the values from which the tweens in RevealGift start: invisible, small and down in
    // the box.
    mRewardsItem->SetAlpha(0);
    mRewardsItem->Node()->SetLocalScale(kGiftStartScale);
    mRewardsItem->Node()->SetLocalPosition(kGiftInBox);
    ToolUtils::FindComponent<Label>(Node(), "CoinNum")->SetText("+" + std::to_string(GemNum));
    mBox = Node()->FindDescendant("Box")->GetOrAdd<Entity>();
    mBox->PlayAnimation("Idle", WrapMode::Loop, 0, Entity::kDefaultCompletion);
}

void GemRewardsPopup::OnShowedOver() {
    PopupBoxBase::OnShowedOver();
    mTouchBoard->OnTouchBegin.Add(this, [this](DragObject* sender) {
        sender->RemoveEventFocus();
        BeginOpening();
        return false;
    });
    CallAfter(kAutoOpen, kPatience, [this] { BeginOpening(); });
}

// Reached by touch or by timeout. Both triggers are removed first, so the box opens only once.
void GemRewardsPopup::BeginOpening() {
    mTouchBoard->OnTouchBegin.Remove(this);
    CancelCalls(kAutoOpen);
    mBox->PlayAnimation("Open", kLidFade, Entity::kDefaultCompletion);
    Common::PlaySoundEffect("Common:button");
    // Gives the lid its 0.3 seconds before the gift rises out of the box.
    CallAfter("RevealGift", kLidTime, [this] { RevealGift(); });
}

void GemRewardsPopup::RevealGift() {
    Common::ShowParticles("Gift_open", Node()->FindDescendant("EffectRoot"), 0);
    Tweens::Kill(mRewardsItem);
    Tweens::Fade(mRewardsItem, 1, kGiftGrowTime).SetEase(Ease::Linear);
    Tweens::Scale(mRewardsItem->Node(), kOne, kGiftGrowTime).SetEase(Ease::Linear);
    Tweens::MoveLocal(mRewardsItem->Node(), kGiftShown, kGiftRiseTime).SetEase(Ease::OutBack);
    // The two seconds run from the start of the reveal. As the rise takes 0.6 of them, the gift
    // rests in view for about 1.4 seconds.
    CallAfter("Complete", kAdmireTime, [this] { OnCompleted.Raise(); });
}

}  // namespace fw
