#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace fw {

class ClipPlayer;
class ClipState;

/// Plays the clips of its node's ClipPlayer and tells when the current one has completed, once per loop.
/// A clip that has stopped completes again on every second frame, so a listener plays another clip or
/// removes itself at the first completion it cares about. Without a ClipPlayer nothing happens.
class Entity : public Component {
public:
    using AnimationCompleted = void();
    using AnimationCompletedWithName = void(const std::string& name, Entity* sender, int loopTimes);

    /// The usual share of a clip's length at which it counts as completed.
    static constexpr float kDefaultCompletion = 0.9f;

    /// Plays the clip once.
    virtual void PlayAnimation(std::string_view name, float fadelength, float maxAniCompletedProcess);
    /// An unknown clip changes nothing but the completion threshold.
    virtual void PlayAnimation(std::string_view name, WrapMode wm, float fadelength,
                               float maxAniCompletedProcess);
    virtual void StopAnimation();
    /// Each call adds a play, but all pending plays use the clip named last.
    void DelayPlayAnimation(float delay, std::string_view name, WrapMode wm);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    const std::string& CurrentAnimationName() const { return mCurrentAnimationName; }
    float AnimationSpeed() const { return mAnimationSpeed; }
    void SetAnimationSpeed(float speed);
    /// The current clip's time over its length; 1 while nothing plays.
    float AnimationSchedule() const;

    Event<AnimationCompleted> OnAnimationCompleted;
    Event<AnimationCompletedWithName> OnAnimationCompletedWithName;

protected:
    /// At the end of each frame's update.
    virtual void OnTick() {}
    /// After both completion events.
    virtual void OnNotifyAnimationCompleted(const std::string& /*name*/) {}
    void DelayPlay();

private:
    void Update() final;
    void WatchCompletion(ClipState& state);
    ClipPlayer* Clips() const;
    ClipState* CurrentState() const;

    std::string mCurrentAnimationName;
    float mMaxAniCompletedProcess = kDefaultCompletion;
    float mAnimationSpeed = 1;
    std::string mDelayAniName;
    WrapMode mDelayMode = WrapMode::Loop;
    int mLoopTimes = 0;
    bool mIsCompleted = false;
    mutable Handle<ClipPlayer> mClips;
};

/// A node that plays a clip of its own together with the record's owner.
struct FollowInfo {
    Handle<SceneNode> mFollowObject;
    std::string mAnimationName = "None";
};

}  // namespace fw
