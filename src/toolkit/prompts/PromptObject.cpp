/*
 * Drives one interface sprite with separate tweens for colour, scale and position. A show calls
 * Begin, which stops all three and places the icon, and then stores new endless cycles in the same
 * members, so that the next show or FadeOut can stop them. The place is taken once for each show;
 * to follow a moving target, RefreshPrompt has to be called again.
 */
#include "toolkit/prompts/PromptObject.h"

#include "core/basics/GameConst.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace fw {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kBlinkHoldSeconds = 0.5f;
/// Half a pulse of the ring or a bob of the arrow.
constexpr float kBeatSeconds = 0.6f;
constexpr float kPulseSwing = 0.15f;
const Vector3 kArrowLift{0, 60, 0};
const Vector3 kArrowDip{0, -15, 0};

Vector3 FlatScale(float scale) {
    return {scale, scale, 1};
}

}  // namespace

PromptObject::PromptObject(std::string_view uiAtlasPath, const std::string& spriteName) {
    AddPromptIcon(uiAtlasPath, spriteName);
}

void PromptObject::AddPromptIcon(std::string_view uiAtlasPath, const std::string& spriteName) {
    SceneNode* root = SceneNode::Find(GameConst::UIRootName);
    if (!root) return;
    constexpr int kAboveOtherWidgets = 1000;
    mPromptIcon = Sprite::Create(root, spriteName, kAboveOtherWidgets, Resources::Load<Atlas>(uiAtlasPath));
    mPromptIcon->SetAlpha(0);
    IconNode()->SetName("Ignore me~");
}

Sprite* PromptObject::PromptIcom() const {
    return mPromptIcon;
}
SceneNode* PromptObject::IconNode() const {
    return mPromptIcon ? mPromptIcon->Node() : nullptr;
}

void PromptObject::StopAllTweener() {
    for (const Tween& tween :
         {mPromptColorTweenComponent, mPromptScaleTweenComponent, mPromptPosTweenComponent})
        tween.Kill();
}

void PromptObject::RefreshPrompt(const SceneNode* promptTarget) {
    if (!promptTarget || !mPromptIcon || !Camera::Main() || !UiRoot::MainCamera()) return;
    // The two cameras share only the screen, so the point goes from the world to the screen and
    // from there into the interface.
    const Vector3 over =
        UiRoot::MainCamera()->ScreenToWorld(Camera::Main()->WorldToScreen(promptTarget->Position()));
    // The depth that comes out of the conversion is dropped, which keeps the icon in the plane of
    // the interface.
    IconNode()->SetPosition({over.x, over.y, 0});
}

bool PromptObject::Begin(const SceneNode* promptTarget) {
    if (!promptTarget || !mPromptIcon) return false;
    // Must come before the icon is placed, as a position tween still running would move it away
    // again, and the callers read its position as the base of their path.
    StopAllTweener();
    RefreshPrompt(promptTarget);
    return true;
}

Tween PromptObject::FadeTo(float alpha, float seconds) const {
    Sprite* icon = mPromptIcon;
    // The start value is read from the sprite, so a fade that cuts another short goes on from the
    // alpha reached.
    return Tweens::To(
        icon, [icon] { return icon->Alpha(); }, [icon](float value) { icon->SetAlpha(value); }, alpha,
        seconds);
}

Tween PromptObject::Cycle(Tween first, Tween second) const {
    return Tweens::Sequence(PromptIcom()).Append(first).Append(second).SetLoops(kForever);
}

void PromptObject::FadeIn() {
    // Does not stop an earlier colour tween; the callers have done so through Begin.
    mPromptColorTweenComponent = FadeTo(1, kFadeSeconds);
}

void PromptObject::FadeOut() {
    // Stops the movement too, so a hand fades out where it is and does not finish its path.
    StopAllTweener();
    mPromptColorTweenComponent = FadeTo(0, kFadeSeconds);
}

void PromptObject::Blink() {
    // A round is 0.3 seconds in, 0.5 held and 0.3 out, 1.1 in all. The finger prompts time their
    // movement to this.
    mPromptColorTweenComponent =
        Cycle(FadeTo(1, kFadeSeconds), FadeTo(0, kFadeSeconds).SetDelay(kBlinkHoldSeconds));
}

void PromptObject::ShowPrompt(const SceneNode* promptTarget, float scale) {
    if (!Begin(promptTarget)) return;
    mPromptColorTweenComponent = Cycle(FadeTo(1, kBeatSeconds), FadeTo(0, kBeatSeconds));
    IconNode()->SetLocalScale(FlatScale(scale));
    // With a scale of 2 the ring grows to 2.3 and shrinks to 1.7. The steps last as long as those
    // of the alpha, so it grows as it appears and shrinks as it fades.
    mPromptScaleTweenComponent =
        Cycle(Tweens::Scale(IconNode(), FlatScale((1 + kPulseSwing) * scale), kBeatSeconds),
              Tweens::Scale(IconNode(), FlatScale((1 - kPulseSwing) * scale), kBeatSeconds));
}

void PromptObject::HidePrompt() {
    FadeOut();
    // Has to follow FadeOut, which kills whatever mPromptScaleTweenComponent holds.
    mPromptScaleTweenComponent = Tweens::Scale(IconNode(), kOne, kFadeSeconds);
}

ArrowsPromptObject::ArrowsPromptObject() : PromptObject("UI/P001/Atlas/P001UI", "tip001") {
    if (IconNode()) IconNode()->SetLocalEuler({0, 0, 180});
}

void ArrowsPromptObject::ShowPrompt(const SceneNode* promptTarget, float scale) {
    if (!Begin(promptTarget)) return;
    // The arrow moves between 60 and 45 units above the target.
    const Vector3 start = IconNode()->LocalPosition() + kArrowLift;
    IconNode()->SetLocalScale(FlatScale(scale));
    IconNode()->SetLocalPosition(start);
    mPromptPosTweenComponent = Cycle(Tweens::MoveLocal(IconNode(), start + kArrowDip, kBeatSeconds),
                                     Tweens::MoveLocal(IconNode(), start, kBeatSeconds));
    FadeIn();
}

}  // namespace fw
