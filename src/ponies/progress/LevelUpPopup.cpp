/*
 * Plays the level-up celebration as a chain of timed steps: the box grows once the popup is shown,
 * a touch opens it, the gift rises, and the popup hands over and hides. The gifts are fixed when
 * the popup is made; RevealGift only draws from them and Close passes them to the callbacks.
 * Reveal and close are both scheduled when the box opens, so their order rests on the delays
 * below.
 */
#include "ponies/progress/LevelUpPopup.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ponies/Player.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

using ToolUtils::FindComponent;
using enum LevelGift::Kind;

constexpr float kClipFade = 0.3f;
const Vector3 kBoxScale{350};
constexpr float kBoxDelay = 0.4f;
constexpr float kBoxGrowTime = 0.45f;
constexpr float kTouchDelay = 0.8f;
constexpr float kRevealDelay = 0.6f;
// Counted from the opening, like the reveal, which leaves 3 - 0.6 = 2.4 s to look at the gift.
constexpr float kCloseDelay = 3;
const Vector3 kEffectPlace{0, 0.24f, 0};

const Vector3 kGiftStartScale{0.5f};
const Vector3 kGiftShown{0, 40, -5};
constexpr float kGiftFadeTime = 0.15f;
constexpr float kGiftGrowTime = 0.3f;
constexpr float kGiftRiseTime = 0.5f;

void PopUp(Widget* gift) {
    gift->Node()->SetLocalScale(kGiftStartScale);
    Tweens::Fade(gift, 1, kGiftFadeTime).SetEase(Ease::Linear);
    Tweens::Scale(gift->Node(), kOne, kGiftGrowTime).SetEase(Ease::OutBack);
    Tweens::MoveLocal(gift->Node(), kGiftShown, kGiftRiseTime).SetEase(Ease::OutBack);
}

// Gems go first. A climb with 30 gems and a dress calls onGemGet(30) and then onGetItemGif(false);
// one with just a building calls onGetItemGif(true) alone. Without gifts neither is called.
void HandOver(const LevelGifts& paid, const ED_Void_I& onGemGet, const ED_Void_B& onGetItemGif) {
    if (paid.Gems != 0 && onGemGet) onGemGet(paid.Gems);
    if ((paid.HasBuilding || paid.HasDress) && onGetItemGif) onGetItemGif(paid.HasBuilding);
}

}  // namespace

LevelUpPopup* LevelUpPopup::Popup(int pony, int level, const LevelGifts& paid, ED_Void_I onGemGet,
                                  ED_Void_B onGetItemGif) {
    auto* popup = Open<LevelUpPopup>("UI/Game/NodeTemplates/Main/LevelUpPopup");
    if (!popup) {
        HandOver(paid, onGemGet, onGetItemGif);
        return nullptr;
    }
    popup->PonyKey = pony;
    popup->Level = level;
    popup->OnGemGet = std::move(onGemGet);
    popup->OnGetItemGif = std::move(onGetItemGif);
    popup->mPaid = paid;
    return popup;
}

void LevelUpPopup::SuperStart() {
    mBox = Node()->FindDescendant("Box")->GetOrAdd<Entity>();
    // Zero scale hides the box until OnShowedOver makes it grow.
    mBox->Node()->SetLocalScale(kZero);
    FindComponent<Label>(Node(), "LevelNum")->SetText("Lv." + std::to_string(Level));
    mDressGiftRoot = FindComponent<Widget>(Node(), "Gift_dress");
    mGemGiftRoot = FindComponent<Widget>(Node(), "Gift_coin");
    // Both gift widgets start transparent; PopUp later fades in the one that is needed.
    mDressGiftRoot->SetAlpha(0);
    mGemGiftRoot->SetAlpha(0);
    ShowPony();
}

void LevelUpPopup::ShowPony() {
    Player* pony = Player::Replace(Node()->FindDescendant("PonyPos"));
    if (!pony) return;
    pony->PlayAnimation("0006_Itemget", WrapMode::Loop, kClipFade, Entity::kDefaultCompletion);
    pony->OnAnimationCompleted.Add(this, [this, pony] {
        // Taken off at the first completion, so that completions of the idle clip do not start it
        // afresh.
        pony->OnAnimationCompleted.Remove(this);
        pony->PlayAnimation("0009_Fly_Idle", WrapMode::Loop, kClipFade, Entity::kDefaultCompletion);
    });
}

void LevelUpPopup::OnShowedOver() {
    PopupBoxBase::OnShowedOver();
    // The growth ends 0.4 + 0.45 = 0.85 s after the popup is shown, about when touches begin to
    // count.
    Tweens::Scale(mBox->Node(), kBoxScale, kBoxGrowTime).SetEase(Ease::OutBack).SetDelay(kBoxDelay);
    CallAfter("AwaitTouch", kTouchDelay, [this] {
        FindComponent<DragObject>(Node(), "TouchBoard")->OnTouchBegin.Add(this, [this](DragObject* board) {
            // Further touches must not reach OpenBox, since Close would then be scheduled again
            // and could hand over twice.
            board->OnTouchBegin.Remove(this);
            board->RemoveEventFocus();
            OpenBox();
            return true;
        });
    });
}

void LevelUpPopup::OpenBox() {
    mBox->PlayAnimation("Open", kClipFade, Entity::kDefaultCompletion);
    CallAfter("RevealGift", kRevealDelay, [this] { RevealGift(); });
    CallAfter("Close", kCloseDelay, [this] { Close(); });
}

void LevelUpPopup::RevealGift() {
    const LevelGift gift = mPaid.Shown();
    if (gift.Is == None) {
        // A last level without a gift is only logged: the effect below and Close still run, so the
        // gifts of the lower levels are handed over all the same.
        Log::Error("小马等级配置表错误");
    } else if (gift.Is == Gems) {
        FindComponent<Label>(Node(), "CoinNum")->SetText("+" + std::to_string(gift.Value));
        PopUp(mGemGiftRoot);
    } else {
        auto* shown = FindComponent<Sprite>(Node(), "IconPos");
        auto* hidden = FindComponent<Sprite>(Node(), "IconPos_Building");
        // Each kind has a sprite of its own in the same widget. For a building the swap makes
        // `shown` "IconPos_Building", and the other one is then made transparent.
        if (gift.Is == Building) std::swap(shown, hidden);
        shown->SetSpriteName(gift.Icon());
        hidden->SetAlpha(0);
        PopUp(mDressGiftRoot);
    }
    mItemEffect = Common::ShowParticles("Gift_open", mBox->Node(), 0);
    if (mItemEffect) mItemEffect->Node()->SetLocalPosition(kEffectPlace);
}

void LevelUpPopup::Close() {
    for (ParticleSystem* effect : {mItemEffect.Get(), FindComponent<ParticleSystem>(Node(), "Star_04")}) {
        if (effect) effect->Stop();
    }
    // The callbacks are members of the popup, so they are called before it is hidden.
    HandOver(mPaid, OnGemGet, OnGetItemGif);
    Hide({}, true);
}

}  // namespace fw
