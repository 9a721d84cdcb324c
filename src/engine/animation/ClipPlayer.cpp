/*
 * Plays clips by mixing their poses by weight. Lead makes one state the leader, Fade moves weight
 * from the others to it, and Advance moves the times on, feeds the mixer and then runs setters and
 * messages. Players with something to do enlist themselves in a shared list, which AdvanceAll
 * walks once a frame and from which it drops those that have stopped. A stopped state keeps its
 * weight and last pose, so the next clip can fade from it.
 */
#include "engine/animation/ClipPlayer.h"

#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// Only the players that have something to do, so that idle ones cost nothing.
std::vector<Handle<ClipPlayer>> gPlaying;

// A fade this close to its end counts as done, so that rounding in the summed steps cannot prolong
// it.
constexpr float kFullWeight = 0.9999f;

template <class States>
auto* Named(States& states, std::string_view name) {
    const auto found = std::ranges::find(states, name, &ClipState::Name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace

// Reuses the state of that name, so pointers to it stay valid; the list keeps the addresses of the
// others when one is added. A reset state is stopped, weightless and unbound, and is bound again
// when next played or sampled.
ClipState& ClipPlayer::ResetState(std::string name) {
    if (mDefaultClip.empty()) mDefaultClip = name;
    ClipState* state = Named(mStates, name);
    if (!state) state = &mStates.emplace_back();
    *state = ClipState();
    state->mPlayer = this;
    state->mName = std::move(name);
    return *state;
}

void ClipPlayer::AddClip(std::string name, Ref<AnimationClip> clip) {
    if (!clip) return;
    ClipState& state = ResetState(std::move(name));
    state.mWrap = mWrapOfAll.value_or(clip->Wrap());
    state.mClip = std::move(clip);
}

void ClipPlayer::AddClipByPath(std::string name, std::string path) {
    ResetState(std::move(name)).mPath = std::move(path);
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return Named(mStates, name) != nullptr;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const ClipState& state : mStates) names.push_back(state.mName);
    return names;
}

ClipState* ClipPlayer::State(std::string_view name) {
    ClipState* state = Named(mStates, name);
    // The path is emptied before loading, so a load that yields no clip is not tried again, and
    // the state then counts as missing. AddClip resets this same list entry, so `state` still
    // points to it afterwards.
    if (state && !state->mPath.empty())
        AddClip(state->mName, Resources::Load<AnimationClip>(std::exchange(state->mPath, {})));
    return state && state->mClip ? state : nullptr;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    ClipState* state = State(name);
    if (state) Lead(*state, seconds);
    return state != nullptr;
}

// Leaves the state's time alone, which lets a clip that already plays go on from where it is.
void ClipPlayer::Lead(ClipState& state, float fadeSeconds) {
    Bind(state);
    state.mEnabled = true;
    mLeader = state.mName;
    // With no weight anywhere there is nothing to fade from, so the clip takes full weight at
    // once.
    const bool hasPose = std::ranges::any_of(mStates, [](const ClipState& any) { return any.mWeight > 0; });
    mFadeSeconds = hasPose ? fadeSeconds : 0;
    Fade(0);
    Enlist();
}

// Done once per state. The value targets are stored in the order of the clip's value tracks, as
// ApplyValues pairs them by index.
void ClipPlayer::Bind(ClipState& state) {
    if (std::exchange(state.mBound, true)) return;
    state.mBinding = mMixer.Bind(*Node(), *state.mClip);
    for (const AnimationClip::ValueTrack& track : state.mClip->ValueTracks())
        state.mValueTargets.emplace_back(PoseMixer::FindTarget(*Node(), track.Target));
}

void ClipPlayer::Stop() {
    for (ClipState& state : mStates) state.Rewind();
}

void ClipPlayer::ReturnToRest() {
    Stop();
    for (ClipState& state : mStates) state.mWeight = 0;
    // Nothing was added to the mixer, so this writes the rest pose.
    mMixer.Write();
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(mStates, &ClipState::IsEnabled);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* state = Named(mStates, name);
    return state && state->mEnabled;
}

void ClipPlayer::SetWrapOfAll(WrapMode wrap) {
    mWrapOfAll = wrap;
    for (ClipState& state : mStates) state.mWrap = wrap;
}

bool ClipPlayer::Sample(std::string_view name, float seconds) {
    ClipState* state = State(name);
    if (!state) return false;
    Bind(*state);
    // The time is swapped in just long enough for ShowTime to work out the progress, so a playing
    // clip does not lose its place.
    const double playingTime = std::exchange(state->mTime, seconds);
    state->ShowTime();
    state->mTime = playingTime;
    mMixer.Add(*state->mClip, state->mBinding, state->mProgress, 1);
    mMixer.Write();
    ApplyValues(*state);
    return true;
}

void ClipPlayer::Awake() {
    // A clone inherits the flag but not the place in the list.
    mListed = false;
}

void ClipPlayer::OnEnable() {
    if (PlaysAutomatically && !IsPlaying()) Play();
    if (IsPlaying()) Enlist();
}

// A player that is not running stays out; OnEnable enlists it later if a clip is still enabled.
// The flag prevents a second entry, which would advance it twice a frame.
void ClipPlayer::Enlist() {
    if (IsRunning() && !std::exchange(mListed, true)) gPlaying.emplace_back(this);
}

void ClipPlayer::AdvanceAll() {
    // By index: a message may start more players.
    for (std::size_t i = 0; i < gPlaying.size(); ++i) {
        ClipPlayer* player = gPlaying[i];
        if (!player) continue;
        if (player->IsRunning() && player->IsPlaying()) {
            Guarded([&] { player->Advance(player->UsesRealTime ? Time::kFrame : Time::Delta()); });
        } else {
            player->mListed = false;
            // Emptied rather than erased, so that the indexes hold until the loop is over. With
            // the flag cleared, the player can enlist again at once.
            gPlaying[i] = nullptr;
        }
    }
    std::erase_if(gPlaying, [](const Handle<ClipPlayer>& player) { return !player; });
}

void ClipPlayer::Advance(float seconds) {
    std::vector<Message> passed;
    Fade(seconds);
    ClipState* leader = Named(mStates, mLeader);
    // Noted beforehand, because a clip that ends in this step is switched off by its own Advance,
    // yet its last values must still be applied.
    const bool leaderPlays = leader->mEnabled;
    for (ClipState& state : mStates) {
        if (state.mEnabled) state.Advance(seconds, passed);
    }
    if (leaderPlays && !leader->mEnabled) {
        // A clip shorter than its fade still ends on its own last pose, and alone.
        mFadeSeconds = 0;
        Fade(0);
    }
    for (const ClipState& state : mStates) {
        // Goes by weight and not by whether the clip plays, so stopped clips still take part in a
        // fade.
        if (state.mWeight > 0) mMixer.Add(*state.mClip, state.mBinding, state.mProgress, state.mWeight);
    }
    mMixer.Write();

    // Last, as these run the game's own code, which may play or destroy anything.
    if (leaderPlays) ApplyValues(*leader);
    for (const Message& message : passed) {
        // Asked before each message, as the one before may have destroyed the player.
        if (IsAlive()) Node()->Send(message);
    }
}

// Scales the others so that the sum of weights holds. With a fade of 0.4 s, a step of 0.1 s and a
// leader at 0.25, the leader rises to 0.5, and another at 0.75 is multiplied by 0.5 / 0.75 and
// falls to 0.5.
void ClipPlayer::Fade(float seconds) {
    ClipState* leader = Named(mStates, mLeader);
    // A leader at full weight still goes on when the fade time is 0, so that the others are
    // rewound.
    if (!leader->mClip || (leader->mWeight >= 1 && mFadeSeconds > 0)) return;
    const float raised = mFadeSeconds > 0 ? leader->mWeight + seconds / mFadeSeconds : 1;
    const bool isDone = raised >= kFullWeight;
    // A leader at weight 1 is always done here, so the division never meets a zero.
    const float kept = isDone ? 0 : (1 - raised) / (1 - leader->mWeight);
    for (ClipState& state : mStates) {
        if (&state == leader) continue;
        state.mWeight *= kept;
        if (isDone && state.mEnabled) state.Rewind();
    }
    leader->mWeight = isDone ? 1 : raised;
}

void ClipPlayer::ApplyValues(const ClipState& state) {
    // Holds the clip by its own reference, since a setter may replace the one in the state.
    const Ref<AnimationClip> clip = state.mClip;
    for (std::size_t i = 0; i < state.mValueTargets.size(); ++i) {
        const AnimationClip::ValueTrack& track = clip->ValueTracks()[i];
        if (SceneNode* target = state.mValueTargets[i])
            track.Apply(*target, track.Value(state.mProgress * clip->Length()));
    }
}

}  // namespace fw
