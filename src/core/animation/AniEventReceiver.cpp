/*
 * Turns messages from animation clips into actions on scene nodes. AniEventReceiver handles
 * effects, sounds and a follower that is hung under another node for a while, and tells listeners
 * through static events shared by all receivers. AnimatorEventReceiver instead calls functions set
 * on the single instance, and keeps the current wings in step with the body.
 * ZuAnimationEventDelegate works the other way round: it polls its node's clips and sends a
 * message when they stop. Parent changes come in pairs, a change and then a restore.
 */
#include "core/animation/AniEventReceiver.h"

#include "core/animation/Entity.h"
#include "core/animation/WingsClip.h"
#include "core/components/LifeTime.h"
#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"

namespace fw {
namespace {

constexpr float kEffectAfterlife = 5;
constexpr float kBodyFade = 0.1f;
/// A hundredth stands for one frame of 60 a second.
constexpr float kSecondsPerFraction = 100.0f / 60;

ClipPlayer* ClipsOf(const SceneNode* node) {
    return node ? node->Get<ClipPlayer>() : nullptr;
}

ClipState* DefaultStateOf(const SceneNode* node) {
    return ClipsOf(node) ? ClipsOf(node)->DefaultState() : nullptr;
}

template <class T>
std::vector<T*> AllBelow(const SceneNode* root) {
    // A null root gives an empty list, so Query and Replay simply do nothing for a name that is
    // not found.
    return root ? root->GetAllInChildren<T>() : std::vector<T*>();
}

}  // namespace

void AniEventReceiver::Awake() {
    if (!BehaviourTarget) BehaviourTarget = Node();
}

std::vector<AniEventReceiver*> AniEventReceiver::Query(std::string_view rootName) {
    return AllBelow<AniEventReceiver>(SceneNode::Find(rootName));
}

void AniEventReceiver::Replay(std::string_view rootName) {
    // Goes by clip player rather than by receiver, so nodes without a receiver start over too.
    for (ClipPlayer* clips : AllBelow<ClipPlayer>(SceneNode::Find(rootName))) {
        clips->Stop();
        clips->Play();
    }
}

void AniEventReceiver::HandleMessage(const Message& message) {
    const std::string& name = message.Name;
    if (name == "AER_PlayAnimation") AER_PlayAnimation(message.Text);
    if (name == "AER_StopAnimation") AER_StopAnimation();
    if (name == "AER_PlayEffect") AER_PlayEffect(message.Text);
    if (name == "AER_StopEffect") AER_StopEffect();
    if (name == "AER_ChangeFollowTargetParent") AER_ChangeFollowTargetParent(message.Text);
    if (name == "AER_RestoreFollowTargetParent") AER_RestoreFollowTargetParent(message.Number);
    if (name == "AER_PlaySound") AER_PlaySound(message.Text);
    if (name == "AER_StopSound") AER_StopSound(message.Text);
    if (name == "AER_Finish") AER_Finish();
    if (name == "AER_Action") AER_Action(message.Text);
}

void AniEventReceiver::AER_StopAnimation() {
    if (ClipPlayer* clips = ClipsOf(BehaviourTarget)) clips->Stop();
}

void AniEventReceiver::AER_PlayEffect(const std::string& name) {
    if (!BehaviourTarget) return;
    if (!ToolUtils::InstantiateNodeTemplate("Particles/AnimationEffects/" + name, BehaviourTarget, true)) {
        Log::Error("The folder AnimationEffects holds no particle effect named {}.", name);
        return;
    }
    // Runs over all systems below the target, earlier effects included. White undoes the clear
    // colour that AER_StopEffect leaves on them.
    for (ParticleSystem* system : AllBelow<ParticleSystem>(BehaviourTarget)) {
        system->Settings.StartColor = kWhite;
        system->Play();
    }
}

void AniEventReceiver::AER_StopEffect() {
    if (!BehaviourTarget) return;
    for (ParticleSystem* system : AllBelow<ParticleSystem>(BehaviourTarget)) {
        system->Settings.StartColor = kWhite.WithAlpha(0);
        system->Node()->Add<AutoDestroy>()->Delay = kEffectAfterlife;
    }
    // Raised at once, while the effect nodes still have kEffectAfterlife seconds to go, and even
    // if the target had no particle systems.
    OnEffectStop.Raise(BehaviourTarget);
}

void AniEventReceiver::AER_ChangeFollowTargetParent(const std::string& parentName) {
    SceneNode* carrier = ToolUtils::FindSceneNodeByNameInAllChildren(BehaviourTarget, parentName);
    // The two checks log separately before the joint return, so that one run reports both when
    // both are missing.
    if (!carrier) Log::Error("BehaviourTarget 下没有找到 {}结点", parentName);
    if (!FollowTarget) Log::Error("FollowTarget 为空");
    if (!carrier || !FollowTarget) return;
    // The follower's own clip must rest while the carrier moves it; AER_RestoreFollowTargetParent
    // enables it again.
    if (ClipState* state = DefaultStateOf(FollowTarget)) state->SetEnabled(false);
    // Must come before SetParent. Restore before changing again, since a second change would
    // record the carrier as the origin.
    FollowTargetOriginParent = FollowTarget->Parent();
    FollowTarget->SetParent(carrier);
}

void AniEventReceiver::AER_RestoreFollowTargetParent(float timeInfo) {
    if (!FollowTarget || !FollowTargetOriginParent) {
        Log::Error("FollowTarget 或者 FollowTargetOriginParent 为空");
        return;
    }
    // Clearing the origin marks the follower as back home: another restore without a change in
    // between ends at the error above.
    FollowTarget->SetParent(std::exchange(FollowTargetOriginParent, nullptr));
    if (ClipState* state = DefaultStateOf(FollowTarget)) {
        const float seconds = std::floor(timeInfo);
        // The fraction counts frames in hundredths: 1.45 is 1 s and 45 frames, so 1 + 0.45 * 100 /
        // 60 = 1.75 s. The time is set before the clip is enabled, so it resumes from there.
        state->SetTime(seconds + (timeInfo - seconds) * kSecondsPerFraction);
        state->SetEnabled(true);
    }
}

void AniEventReceiver::AER_PlaySound(const std::string& soundKey) {
    Common::PlaySoundEffect(soundKey);
}

void AniEventReceiver::AER_StopSound(const std::string& soundKey) {
    Common::StopSoundEffect(soundKey);
}

void AnimatorEventReceiver::HandleMessage(const Message& message) {
    if (message.Name == "AER_Action") AER_Action(message.Text);
    if (message.Name == "ShowJumpBtnAction") ShowJumpBtnAction(message.Text);
    if (message.Name == "AER_PlayAnimation") AER_PlayAnimation(message.Text);
}

void AnimatorEventReceiver::AER_Action(const std::string& param) const {
    // Calling an empty std::function throws, so a notice that has no listener is dropped here.
    if (OnEventJump) OnEventJump(param);
}

void AnimatorEventReceiver::ShowJumpBtnAction(const std::string& param) const {
    if (OnEventShowJumpBtn) OnEventShowJumpBtn(param);
}

void AnimatorEventReceiver::AER_PlayAnimation(const std::string& animationName) {
    // This class has no fallback to its own node: until BehaviourTarget is set, neither body nor
    // wings change.
    ClipPlayer* clips = ClipsOf(BehaviourTarget);
    if (!clips) return;
    clips->CrossFade(animationName, kBodyFade);
    clips->SetWrapOfAll(WrapMode::Loop);
    PlayWingsAni(animationName);
}

void AnimatorEventReceiver::PlayWingsAni(const std::string& mCurrentAniName) {
    // The wings come from the game's single manager, not from this node; with none worn, the body
    // animates alone.
    if (Entity* wings = GameManager::Instance().mCurrentWings) PlayWingsClip(*wings, mCurrentAniName);
}

void ZuAnimationEventDelegate::PauseCheckOnce(float delay) {
    // Forgetting the play keeps a stop during the pause from being reported afterwards. A clip
    // still running when checks resume counts as newly started, and its end is reported.
    m_isPlaying = false;
    m_pauseCheck = true;
    CallAfter("ResumeCheck", delay, [this] { ResumeCheck(); });
}

void ZuAnimationEventDelegate::Update() {
    const ClipPlayer* clips = ClipsOf(Node());
    if (m_pauseCheck || !clips || !EventTarget || OnAnyAnimationCompleteMethod.empty()) return;
    // Stores this frame's state and yields the last one, so the message goes out once, on the
    // change from playing to stopped. A clip that starts and ends between two updates goes
    // unnoticed.
    const bool wasPlaying = std::exchange(m_isPlaying, clips->IsPlaying());
    if (wasPlaying && !m_isPlaying) EventTarget->Send({.Name = OnAnyAnimationCompleteMethod, .Node = Node()});
}

}  // namespace fw
