/*
 * Runs one tween or sequence through time. Advance uses up the delay and passes the new time to
 * Seek, which works out loop and progress, applies the channel and brings the steps into place.
 * Steps are tracks too, but Seek drives them directly, so their own TimeScale, Unscaled and Paused
 * have no effect. Callbacks can end the track midway, hence the repeated IsLive checks.
 */
#include "engine/tween/TweenTrack.h"

#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// Forgives the rounding of durations that are whole frames.
constexpr float kSlack = 1e-5f;

// A handle that was never set is not gone; one with an id whose object has died is.
bool IsGone(const Handle<const Object>& handle) {
    return handle.Id() != ObjectId{} && !handle;
}

}  // namespace

TweenTrack::TweenTrack(const Object* target, float seconds, std::unique_ptr<Tweens::Channel> channel)
    : mTarget(target), mChannel(std::move(channel)), mDuration(std::max(seconds, 0.0f)) {}

bool TweenTrack::IsLive() const {
    return IsAlive() && !IsGone(mTarget) && !IsGone(Owner);
}

bool TweenTrack::Concerns(ObjectId target) const {
    return mTarget.Id() == target ||
           std::ranges::any_of(mSteps, [&](const Step& step) { return step.Track->Concerns(target); });
}

double TweenTrack::Length() const {
    return Loops == kForever ? kInfinity : double{mDuration} * Loops;
}

void TweenTrack::Advance() {
    double elapsed = (Unscaled ? Time::kFrame : Time::Delta()) * TimeScale;
    if (Paused || elapsed <= 0) return;
    if (!mBegun) {
        mWaited += elapsed;
        if (mWaited + kSlack < Delay) return;
        // What exceeds the delay is played at once: with a delay of 0.1 and frames of 0.04, the
        // third leaves 0.02.
        elapsed = std::max(mWaited - Delay, 0.0);
    }
    if (mTime + elapsed + kSlack >= Length()) return Complete();
    Seek(mTime + elapsed);
}

void TweenTrack::Complete() {
    if (Loops == kForever || !IsLive()) return;
    Seek(Length());
    if (!IsLive()) return;
    // Ended first, so OnComplete finds the tween inactive. Call would refuse an ended track.
    End();
    if (OnComplete) Guarded(OnComplete);
}

void TweenTrack::End() {
    Expire();
    for (const Step& step : mSteps) step.Track->End();
}

void TweenTrack::Adopt(float time, std::unique_ptr<TweenTrack> step) {
    // An endless step would make the sequence's duration infinite.
    if (step->Loops == kForever) step->Loops = 1;
    mLastStepStart = time;
    // The delay becomes part of the start, as Seek ignores it. Inserted at 1 with a delay of 0.5,
    // a step of 2 seconds ends at 3.5.
    const float start = time + step->Delay;
    mDuration = std::max(mDuration, start + static_cast<float>(step->Length()));
    mSteps.insert(std::ranges::upper_bound(mSteps, start, {}, &Step::Start), Step{start, std::move(step)});
}

void TweenTrack::Call(const Action& callback) const {
    if (callback && IsLive()) Guarded(callback);
}

void TweenTrack::Seek(double time) {
    if (!std::exchange(mBegun, true)) {
        Call(OnStart);
        // After OnStart, so a value that the callback sets is the one read as the start.
        if (mChannel && IsLive()) mChannel->Begin(Relative);
    }
    if (!IsLive()) return;
    mTime = time;

    const bool atEnd = time >= Length() || mDuration == 0;
    // The very end belongs to the last loop: with 3 loops of 2 seconds, time 5 gives loop 2 and
    // share 0.5, time 6 loop 2 and share 1.
    const auto loop = atEnd ? std::max(Loops - 1, 0) : static_cast<std::int64_t>(time / mDuration);
    const float share = atEnd ? 1 : static_cast<float>(time / mDuration - static_cast<double>(loop));
    const auto runsBackwards = [this](std::int64_t index) {
        return Mode == LoopMode::YoYo && index % 2 == 1;
    };
    const float progress = Evaluate(Curve, runsBackwards(loop) ? 1 - share : share);

    if (mChannel)
        mChannel->Apply(Mode == LoopMode::Incremental ? progress + static_cast<float>(loop) : progress);
    for (; !mSteps.empty() && mLoop < loop; ++mLoop) {
        if (!runsBackwards(mLoop)) PlaySteps(mDuration);
        // Position -1 and not 0, so that a callback at 0 is armed again too.
        if (!runsBackwards(mLoop + 1)) RewindSteps(-1);
    }
    mLoop = loop;
    RewindSteps(progress * mDuration);
    PlaySteps(progress * mDuration);
    Call(OnUpdate);
}

void TweenTrack::PlaySteps(float position) {
    // By index: a callback may add steps.
    for (std::size_t i = 0; i < mSteps.size() && mSteps[i].Start <= position + kSlack && IsLive(); ++i) {
        if (mSteps[i].Done) continue;
        TweenTrack& track = *mSteps[i].Track;
        const double time = std::max(position - mSteps[i].Start, 0.0f);
        // Done is set before Seek, whose callbacks may add steps and move the storage of mSteps.
        const bool done = mSteps[i].Done = time + kSlack >= track.Length();
        track.Seek(done ? track.Length() : time);
        // The step is not ended, since a later loop may rewind it.
        if (done) track.Call(track.OnComplete);
    }
}

void TweenTrack::RewindSteps(float position) {
    // Last to first, so that of several steps on one property the earliest is the one that finally
    // restores it.
    for (auto i = std::ssize(mSteps) - 1; i >= 0; --i) {
        TweenTrack& track = *mSteps[i].Track;
        const double time = position - mSteps[i].Start;
        if (!track.mBegun || time + kSlack >= track.mTime) continue;
        mSteps[i].Done = false;
        // A step still at 0 is only armed again; for one of no length, Seek would show its end
        // once more.
        if (track.mTime > 0) track.Seek(std::max(time, 0.0));
    }
}

}  // namespace fw
