#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipState.h"

namespace fw {

/// Plays named clips on its node and those below. While it is disabled or inactive its clips stand still.
/// What only one of two fading clips moves blends from or to its rest pose: the value it had before any
/// clip moved it.
class ClipPlayer : public Component {
public:
    /// Plays the default clip whenever the player is enabled with nothing playing.
    bool PlaysAutomatically = false;
    /// Goes on while game time stands still.
    bool UsesRealTime = false;

    /// The first clip added is the default clip. A second clip of a name replaces the first.
    void AddClip(std::string name, Ref<AnimationClip> clip);
    /// The clip is loaded from the resource store when it is first asked for.
    void AddClipByPath(std::string name, std::string path);
    bool HasClip(std::string_view name) const;
    std::vector<std::string> ClipNames() const;

    /// Null when there is no such clip.
    ClipState* State(std::string_view name);
    ClipState* DefaultState() { return State(mDefaultClip); }

    /// The clip takes over while the others fade out and then stop; one that already plays keeps its time.
    /// False, with nothing changed, when there is no such clip.
    bool CrossFade(std::string_view name, float seconds);
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool Play() { return Play(mDefaultClip); }
    /// Stops and rewinds every clip. The nodes stay as they are.
    void Stop();
    /// Stops, and puts back what the clips have moved.
    void ReturnToRest();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// For every clip, also those not loaded yet.
    void SetWrapOfAll(WrapMode wrap);

    /// Poses the nodes as the clip has them at that time, now. Plays nothing and sends no message.
    bool Sample(std::string_view name, float seconds);

    /// For the frame loop.
    static void AdvanceAll();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    friend class ClipState;

    ClipState& ResetState(std::string name);
    void Bind(ClipState& state);
    void Lead(ClipState& state, float fadeSeconds);
    void Enlist();
    void Advance(float seconds);
    void Fade(float seconds);
    void ApplyValues(const ClipState& state);

    std::list<ClipState> mStates;
    PoseMixer mMixer;
    std::string mDefaultClip;
    /// The clip played last, which the weight flows to.
    std::string mLeader;
    float mFadeSeconds = 0;
    std::optional<WrapMode> mWrapOfAll;
    bool mListed = false;
};

}  // namespace fw
