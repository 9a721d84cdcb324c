#include "ponies/progress/LevelUpPopup.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ponies/Player.h"
#include "tables/PlayerLevelTemplate.h"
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

}  // namespace

LevelUpPopup* LevelUpPopup::Popup(int pony, int level, ED_Void_I onGemGet, ED_Void_B onGetItemGif) {
    const LevelGift gift = LevelGift::Of(PlayerLevelTemplate::Tem(pony, level));
    const bool paysGems = gift.Is == Gems && onGemGet;
    auto* popup = Open<LevelUpPopup>("UI/Game/NodeTemplates/Main/LevelUpPopup");
    if (!popup) {
        if (paysGems) onGemGet(gift.Value);
        return nullptr;
    }
    popup->PonyKey = pony;
    popup->Level = level;
    popup->OnGemGet = std::move(onGemGet);
    popup->OnGetItemGif = std::move(onGetItemGif);
    popup->mGift = gift;
    if (paysGems) popup->mGems.emplace(gift.Value);
    return popup;
}

void LevelUpPopup::SuperStart() {
    mBox = Node()->FindDescendant("Box")->GetOrAdd<Entity>();
    mBox->Node()->SetLocalScale(kZero);
    FindComponent<Label>(Node(), "LevelNum")->SetText("Lv." + std::to_string(Level));
    mDressGiftRoot = FindComponent<Widget>(Node(), "Gift_dress");
    mGemGiftRoot = FindComponent<Widget>(Node(), "Gift_coin");
    mDressGiftRoot->SetAlpha(0);
    mGemGiftRoot->SetAlpha(0);
    ShowPony();
}

void LevelUpPopup::ShowPony() {
    Player* pony = Player::Replace(Node()->FindDescendant("PonyPos"));
    if (!pony) return;
    pony->PlayAnimation("0006_Itemget", WrapMode::Loop, kClipFade, Entity::kDefaultCompletion);
    pony->OnAnimationCompleted.Add(this, [this, pony] {
        pony->OnAnimationCompleted.Remove(this);
        pony->PlayAnimation("0009_Fly_Idle", WrapMode::Loop, kClipFade, Entity::kDefaultCompletion);
    });
}

void LevelUpPopup::OnShowedOver() {
    PopupBoxBase::OnShowedOver();
    Tweens::Scale(mBox->Node(), kBoxScale, kBoxGrowTime).SetEase(Ease::OutBack).SetDelay(kBoxDelay);
    CallAfter("AwaitTouch", kTouchDelay, [this] {
        FindComponent<DragObject>(Node(), "TouchBoard")->OnTouchBegin.Add(this, [this](DragObject* board) {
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
    if (mGift.Is == None) {
        Log::Error("小马等级配置表错误");
    } else if (mGift.Is == Gems) {
        FindComponent<Label>(Node(), "CoinNum")->SetText("+" + std::to_string(mGift.Value));
        PopUp(mGemGiftRoot);
    } else {
        auto* shown = FindComponent<Sprite>(Node(), "IconPos");
        auto* hidden = FindComponent<Sprite>(Node(), "IconPos_Building");
        if (mGift.Is == Building) std::swap(shown, hidden);
        shown->SetSpriteName(mGift.Icon());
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
    if (mGems) OnGemGet(mGems->Take());
    if ((mGift.Is == Building || mGift.Is == Dress) && OnGetItemGif) OnGetItemGif(mGift.Is == Building);
    Hide({}, true);
}

}  // namespace fw
