#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Acts on the messages that clips send to its node. Each AER_ handler answers the message of its name, with
/// the message's text or number as its argument.
class AniEventReceiver : public Component {
public:
    // Raised by any receiver.

    static inline Event<void()> OnFinish;
    static inline Event<void(const std::string&)> OnAction;
    static inline Event<void(SceneNode*)> OnEffectStop;

    /// The receivers on and below the active node of that name.
    static std::vector<AniEventReceiver*> Query(std::string_view rootName);
    /// Starts the default clips on and below that node over.
    static void Replay(std::string_view rootName);

    void HandleMessage(const Message& message) override;

    /// Plays nothing: the clip that sends this moves the target itself.
    void AER_PlayAnimation(const std::string& /*animationName*/) {}
    void AER_StopAnimation();
    /// Adds "Particles/AnimationEffects/" + name, and plays every particle system of the target in white.
    void AER_PlayEffect(const std::string& name);
    /// Lets every particle system of the target die away, and removes its node.
    void AER_StopEffect();
    /// Holds the follower's default clip and hangs it under the target's descendant of that name.
    void AER_ChangeFollowTargetParent(const std::string& parentName);
    /// Hangs it back and resumes its clip. `timeInfo` is seconds, with the frame as hundredths: 2.30 is 2.5
    /// s.
    void AER_RestoreFollowTargetParent(float timeInfo);
    void AER_PlaySound(const std::string& soundKey);
    void AER_StopSound(const std::string& soundKey);
    void AER_Finish() { OnFinish.Raise(); }
    void AER_Action(const std::string& param) { OnAction.Raise(param); }

    /// What the handlers act on; the receiver's own node unless set.
    Handle<SceneNode> BehaviourTarget;
    Handle<SceneNode> FollowTarget;

private:
    void Awake() override;

    Handle<SceneNode> FollowTargetOriginParent;
};

/// Loops a body clip and the wings' clip that goes with it, and relays two notices. It answers the messages
/// named like its handlers.
class AnimatorEventReceiver : public Component {
public:
    using Event = std::function<void(const std::string& param)>;

    void HandleMessage(const Message& message) override;

    void AER_Action(const std::string& param) const;
    void ShowJumpBtnAction(const std::string& param) const;
    void AER_PlayAnimation(const std::string& animationName);

    Event OnEventJump;
    Event OnEventShowJumpBtn;
    Handle<SceneNode> BehaviourTarget;

protected:
    static void PlayWingsAni(const std::string& mCurrentAniName);
};

/// Sends a message, with its own node, each time that node's clips have stopped playing.
class ZuAnimationEventDelegate : public Component {
public:
    /// Forgets the play under way and looks away for `delay` seconds.
    void PauseCheckOnce(float delay);
    void ResumeCheck() { m_pauseCheck = false; }

    Handle<SceneNode> EventTarget;
    std::string OnAnyAnimationCompleteMethod;

private:
    void Update() override;

    bool m_isPlaying = false;
    bool m_pauseCheck = false;
};

}  // namespace fw
