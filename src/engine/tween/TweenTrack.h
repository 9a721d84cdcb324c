#pragma once

#include "engine/tween/Tween.h"

namespace fw {

/// The state of one tween or sequence; Tween is its public face. An ended track is expired at once and
/// freed later, so callbacks may end the very track that calls them.
class TweenTrack : public Object {
public:
    TweenTrack(const Object* target, float seconds, std::unique_ptr<Tweens::Channel> channel);

    /// Still running, with its target and owner alive.
    bool IsLive() const;
    bool Concerns(ObjectId target) const;

    void Advance();
    void Complete();
    void End();

    /// Makes this a sequence that plays `step` from `time` on.
    void Adopt(float time, std::unique_ptr<TweenTrack> step);
    float Duration() const { return mDuration; }
    float LastStepStart() const { return mLastStepStart; }
    float Elapsed() const { return static_cast<float>(mTime); }

    Handle<const Object> Owner;
    Ease Curve = Ease::OutQuad;
    LoopMode Mode = LoopMode::Restart;
    int Loops = 1;
    float Delay = 0;
    float TimeScale = 1;
    bool Relative = false;
    bool Unscaled = false;
    bool Paused = false;
    /// Passed over by everything that works by target or on all tweens.
    bool Spared = false;
    Action OnStart;
    Action OnUpdate;
    Action OnComplete;

private:
    struct Step {
        float Start = 0;
        std::unique_ptr<TweenTrack> Track;
        bool Done = false;
    };

    double Length() const;
    /// Shows the state at `time`, counted over all loops.
    void Seek(double time);
    void PlaySteps(float position);
    void RewindSteps(float position);
    void Call(const Action& callback) const;

    Handle<const Object> mTarget;
    std::unique_ptr<Tweens::Channel> mChannel;
    std::vector<Step> mSteps;
    float mDuration = 0;
    float mLastStepStart = 0;
    double mWaited = 0;
    double mTime = 0;
    std::int64_t mLoop = 0;
    bool mBegun = false;
};

}  // namespace fw
