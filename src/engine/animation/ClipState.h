#pragma once

#include <string>
#include <vector>

#include "engine/animation/PoseMixer.h"

namespace fw {

class ClipPlayer;

/// How far one clip has come on one player. It lasts as long as the player does.
class ClipState {
public:
    const std::string& Name() const { return mName; }
    const AnimationClip& Clip() const { return *mClip; }
    float Length() const { return mClip->Length(); }

    /// Seconds. A looping clip counts on past its length.
    float Time() const { return static_cast<float>(mTime); }
    /// Sends none of the messages in between.
    void SetTime(float seconds);
    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }
    WrapMode Wrap() const { return mWrap; }
    void SetWrap(WrapMode wrap) { mWrap = wrap; }

    /// Whether the clip plays. Switching it off holds its time, and switching it on goes on from there.
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

private:
    friend class ClipPlayer;

    /// Moves the time on and appends the messages that it passes.
    void Advance(float seconds, std::vector<Message>& passed);
    void CollectMessages(double from, double to, bool hasEnded, std::vector<Message>& passed) const;
    void ShowTime();
    void Rewind();

    Handle<ClipPlayer> mPlayer;
    std::string mName;
    /// Until the clip is loaded.
    std::string mPath;
    Ref<AnimationClip> mClip;
    PoseMixer::Binding mBinding;
    std::vector<Handle<SceneNode>> mValueTargets;
    double mTime = 0;
    /// The messages before this time have been sent already.
    double mSentUntil = 0;
    /// The pose last shown, in [0, 1]. A stopped clip keeps it and its weight, for the next to fade from.
    float mProgress = 0;
    float mWeight = 0;
    float mSpeed = 1;
    WrapMode mWrap = WrapMode::Once;
    bool mEnabled = false;
    bool mBound = false;
};

}  // namespace fw
