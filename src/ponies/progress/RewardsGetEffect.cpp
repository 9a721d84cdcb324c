/*
 * Flies a reward icon from a point in the scene to a place in the UI and reports when it lands.
 * Show makes the icon, stores the count, target and callback in it and places it. Start then plays
 * the growth and the flight, and Arrive fades the icon out and raises OnFinished.
 */
#include "ponies/progress/RewardsGetEffect.h"

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweeners.h"
#include "engine/ui/UiRoot.h"

namespace fw {
namespace {

const Vector3 kAboveStart{0, 0.5f, 0};
constexpr float kGrowTime = 0.4f;
constexpr float kFlightDelay = 0.3f;
constexpr float kFlightTime = 0.6f;
const Vector3 kOneSpin{0, 0, -360};
const Vector3 kLabelRise{0, 65, 0};
constexpr float kLabelRiseTime = 0.4f;
constexpr float kLabelFadeTime = 0.6f;
constexpr float kIconFadeTime = 0.5f;
constexpr float kAfterlife = 1;

}  // namespace

void RewardsGetEffect::Show(int count, const SceneNode* startTarget, const Vector3& destPos,
                            ED_Void_I callback, RewardsType type) {
    const bool isGem = type == RewardsType::Gem;
    SceneNode* node = nullptr;
    if (count != 0) {
        Common::PlaySoundEffect(isGem ? "Common:boom" : "Common:Magical");
        node = ToolUtils::InstantiateNodeTemplate(
            isGem ? "UI/Game/NodeTemplates/Main/GetGem" : "UI/Game/NodeTemplates/Main/GetExp",
            WidgetToolsExtends::GetActiveUIRootSceneNode(), true);
    }
    // With nothing to fly, or no template, the callback still comes, at once, so that a caller
    // whose next step hangs on it goes on.
    if (!node) {
        if (callback) callback(count);
        return;
    }
    auto* effect = node->GetOrAdd<RewardsGetEffect>();
    effect->OnFinished.Add(effect, std::move(callback));
    effect->RewardsCount = count;
    effect->DestPos = destPos;

    const Camera* worldCamera = Camera::Main();
    const Camera* uiCamera = UiRoot::MainCamera();
    if (startTarget && worldCamera && uiCamera) {
        // The start lies in the scene and the icon in the UI, each with its own camera, so the
        // place is carried over through screen pixels. Without a start or one of the cameras the
        // icon stays where it was created.
        const Vector2 pixel = worldCamera->WorldToScreen(startTarget->Position() + kAboveStart);
        node->SetPosition(uiCamera->ScreenToWorld({pixel, 0}));
    }
    node->SetLocalScale(kZero);
}

void RewardsGetEffect::Start() {
    ToolUtils::FindComponent<Label>(Node(), "Num")->SetText("+" + std::to_string(RewardsCount));
    Tweens::Scale(Node(), kOne, kGrowTime).SetEase(Ease::OutBack);
    // Turn and move share their delay and length, so the icon makes one full turn on its way and
    // lands after 0.3 + 0.6 = 0.9 s.
    Tweens::TurnLocal(Node(), kOneSpin, kFlightTime)
        .SetRelative()
        .SetDelay(kFlightDelay)
        .SetEase(Ease::Linear);
    Tweens::Move(Node(), DestPos, kFlightTime)
        .SetDelay(kFlightDelay)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Arrive(); });
}

void RewardsGetEffect::Arrive() {
    if (auto* trail = ToolUtils::FindComponent<Tweener>(Node(), "Trail")) trail->Destroy();
    if (auto* burst = ToolUtils::FindComponent<ParticleSystem>(Node(), "PS_Effect")) burst->Play();
    auto* number = ToolUtils::FindComponent<Label>(Node(), "Num");
    Tweens::MoveLocal(number->Node(), kLabelRise, kLabelRiseTime).SetRelative().SetEase(Ease::Linear);
    Tweens::Fade(number, 0, kLabelFadeTime);
    Tweens::Fade(ToolUtils::FindComponent<Sprite>(Node(), "EffectIcon"), 0, kIconFadeTime);
    // One second outlasts the longest fade, 0.6 s. The callback does not wait for it.
    Node()->DestroyAfter(kAfterlife);
    OnFinished.Raise(RewardsCount);
}

}  // namespace fw
