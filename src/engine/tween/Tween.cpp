/*
 * Keeps the list of running tracks and carries out on it what Tween and Tweens offer. Launch puts
 * a track at the end of the list and returns a Tween for it; Advance moves the live ones on and
 * then frees those that have ended. Insert takes a track out of the list and gives it to a
 * sequence, which drives it from then on. Killing only expires a track, so its memory stays valid
 * until Advance or Clear drops it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenTrack.h"

namespace fw {
namespace {

/// In the order they were started. A place is empty once its tween has moved into a sequence.
std::vector<std::unique_ptr<TweenTrack>>& Running() {
    // Allocated and never deleted, so static destruction at exit does not run the destructors of
    // tracks and callbacks.
    static auto& running = *new std::vector<std::unique_ptr<TweenTrack>>;
    return running;
}

Tween Launch(const Object* target, float seconds, std::unique_ptr<Tweens::Channel> channel) {
    Running().push_back(std::make_unique<TweenTrack>(target, seconds, std::move(channel)));
    return Tween(Running().back().get());
}

/// Visits the tweens that were running when the call began.
template <class Visit>
void ForEachLive(const Visit& visit) {
    auto& running = Running();
    // By index and with the count taken first, as a visit may start tweens: those can move the
    // vector's storage, and they wait for the next pass.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i] && running[i]->IsLive()) visit(*running[i]);
    }
}

template <class Visit>
void ForEachOf(const Object* target, const Visit& visit) {
    if (!target) return;
    // The id is taken once, so the visits do not touch the target again if a callback destroys it.
    ForEachLive([&, id = target->Id()](TweenTrack& track) {
        if (!track.Spared && track.Concerns(id)) visit(track);
    });
}

template <class Field, class Value>
void Set(TweenTrack* track, Field TweenTrack::*field, Value value) {
    if (track) track->*field = std::move(value);
}

}  // namespace

Tween::Tween(TweenTrack* track) : mTrack(track) {}

Tween Tween::SetEase(Ease ease) const {
    return Set(mTrack, &TweenTrack::Curve, ease), *this;
}
Tween Tween::SetDelay(float seconds) const {
    return Set(mTrack, &TweenTrack::Delay, std::max(seconds, 0.0f)), *this;
}
Tween Tween::SetRelative() const {
    return Set(mTrack, &TweenTrack::Relative, true), *this;
}
Tween Tween::SetUnscaled() const {
    return Set(mTrack, &TweenTrack::Unscaled, true), *this;
}
Tween Tween::SetTimeScale(float scale) const {
    return Set(mTrack, &TweenTrack::TimeScale, scale), *this;
}
Tween Tween::SetOwner(const Object* owner) const {
    return Set(mTrack, &TweenTrack::Owner, owner), *this;
}
Tween Tween::OnStart(Action callback) const {
    return Set(mTrack, &TweenTrack::OnStart, std::move(callback)), *this;
}
Tween Tween::OnUpdate(Action callback) const {
    return Set(mTrack, &TweenTrack::OnUpdate, std::move(callback)), *this;
}
Tween Tween::OnComplete(Action callback) const {
    return Set(mTrack, &TweenTrack::OnComplete, std::move(callback)), *this;
}
Tween Tween::Pause() const {
    return Set(mTrack, &TweenTrack::Paused, true), *this;
}
Tween Tween::Play() const {
    return Set(mTrack, &TweenTrack::Paused, false), *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    // A negative count means forever, and 0 becomes one play.
    Set(mTrack, &TweenTrack::Loops, count < 0 ? kForever : std::max(count, 1));
    Set(mTrack, &TweenTrack::Mode, mode);
    return *this;
}

Tween Tween::Insert(float time, Tween step) const {
    if (!step.mTrack || step.mTrack == mTrack) return *this;
    auto& running = Running();
    // From the back, where a step that was just started lies. One that is already in a sequence is
    // not found, so it cannot be given away twice.
    const auto place = std::find_if(running.rbegin(), running.rend(),
                                    [&](const auto& track) { return track.get() == step.mTrack; });
    if (place == running.rend()) return *this;
    if (mTrack) {
        mTrack->Adopt(time, std::move(*place));
    } else {
        // The sequence has ended, so its step must not run on alone.
        step.Kill();
    }
    return *this;
}

Tween Tween::Append(Tween step) const {
    // Duration covers one loop. After a first step of 1 second with a delay of 0.5, the next goes
    // in at 1.5.
    return Insert(mTrack ? mTrack->Duration() : 0, step);
}
Tween Tween::Join(Tween step) const {
    // This is the last step's time without its delay, so both delays count from the same moment.
    return Insert(mTrack ? mTrack->LastStepStart() : 0, step);
}
Tween Tween::AppendInterval(float seconds) const {
    // Launch and not Start, which gives an ended tween for a null target.
    return Append(Launch(nullptr, seconds, nullptr));
}
Tween Tween::AppendCallback(Action callback) const {
    // A step of no length completes as soon as the sequence reaches it.
    return Append(Launch(nullptr, 0, nullptr).OnComplete(std::move(callback)));
}

void Tween::Kill() const {
    if (mTrack) mTrack->End();
}

void Tween::Complete() const {
    if (mTrack) mTrack->Complete();
}

bool Tween::IsActive() const {
    return mTrack && mTrack->IsLive();
}
bool Tween::IsPaused() const {
    return mTrack && mTrack->Paused;
}
float Tween::TimeScale() const {
    return mTrack ? mTrack->TimeScale : 1;
}
float Tween::Elapsed() const {
    return mTrack ? mTrack->Elapsed() : 0;
}

Tween Tweens::Start(const Object* target, float seconds, std::unique_ptr<Channel> channel) {
    return target ? Launch(target, seconds, std::move(channel)) : Tween();
}

Tween Tweens::Sequence(const Object* target) {
    return Timer(target, 0);
}

Tween Tweens::Timer(const Object* target, float seconds) {
    // A sequence places its steps by eased progress times duration. Under the default curve, three
    // quarters of that would be over at half time.
    return Start(target, seconds, nullptr).SetEase(Ease::Linear);
}

Tween Tweens::DelayedAction(const Object* owner, float seconds, Action action) {
    const Tween tween = Launch(owner, seconds, nullptr).SetUnscaled().OnComplete(std::move(action));
    // The last track in the list is the one just launched, as the setters add none.
    Running().back()->Spared = true;
    return tween;
}

void Tweens::Kill(const Object* target) {
    ForEachOf(target, [](TweenTrack& track) { track.End(); });
}

void Tweens::Complete(const Object* target) {
    ForEachOf(target, [](TweenTrack& track) { track.Complete(); });
}

void Tweens::KillAll() {
    ForEachLive([](TweenTrack& track) {
        if (!track.Spared) track.End();
    });
}

int Tweens::ActiveCount() {
    int count = 0;
    // A sequence counts as one, since its steps are not in the list. Paused and delayed tweens
    // count too.
    ForEachLive([&](TweenTrack&) { ++count; });
    return count;
}

void Tweens::Advance() {
    ForEachLive([](TweenTrack& track) { track.Advance(); });
    // Only after the visits, since a callback may have ended the very track that was running it.
    std::erase_if(Running(), [](const auto& track) { return !track || !track->IsLive(); });
}

void Tweens::Clear() {
    Running().clear();
}

}  // namespace fw
