#include "engine/animation/ClipState.h"

#include <utility>

#include "engine/animation/ClipPlayer.h"

namespace fw {
namespace {

/// Forgives the rounding of a length that is a whole number of frames.
constexpr double kRounding = 1e-5;
/// A loop that is rewound this soon after its end has only dropped its overshoot, in seconds.
constexpr double kMaxOvershoot = 0.1;

}  // namespace

void ClipState::SetTime(float seconds) {
    const double overshoot = mTime - Length();
    const bool dropsOvershoot = seconds == 0 && overshoot > 0 && overshoot < kMaxOvershoot;
    mSentUntil = dropsOvershoot ? overshoot : 0;
    mTime = seconds;
}

void ClipState::SetEnabled(bool enabled) {
    if (enabled && !mEnabled) {
        mPlayer->Lead(*this, 0);
    } else {
        mEnabled = enabled;
    }
}

void ClipState::Advance(float seconds, std::vector<Message>& passed) {
    const double from = std::max(mTime, mSentUntil);
    const double step = seconds * mSpeed;
    mTime += step;
    const bool hasEnded =
        mWrap == WrapMode::Once && (step < 0 ? mTime <= 0 : step > 0 && mTime + kRounding >= Length());
    if (hasEnded && step > 0) mTime = Length();
    if (step > 0) CollectMessages(std::min(from, mTime), mTime, hasEnded, passed);
    ShowTime();
    if (hasEnded) Rewind();
}

void ClipState::CollectMessages(double from, double to, bool hasEnded, std::vector<Message>& passed) const {
    if (mClip->Messages().empty()) return;
    const double length = Length();
    // From the lap before, whose message at the very end may be due just now.
    const double firstLap = mWrap == WrapMode::Loop ? std::max(0.0, std::floor(from / length) - 1) : 0;
    for (double lap = firstLap; lap * length < to; ++lap) {
        for (const AnimationClip::TimedMessage& message : mClip->Messages()) {
            const double time = lap * length + message.Time;
            if (time >= from && (time < to || hasEnded)) passed.push_back(message.Sent);
        }
    }
}

void ClipState::ShowTime() {
    const double laps = mTime / Length();
    mProgress = Clamp01(static_cast<float>(mWrap == WrapMode::Loop ? laps - std::floor(laps) : laps));
}

void ClipState::Rewind() {
    mEnabled = false;
    mTime = 0;
    mSentUntil = 0;
}

}  // namespace fw
