/*
 * Plays clips by name on the node's ClipPlayer and turns their playback time into completion
 * events. PlayAnimation records the clip's name and resets the completion state; every frame
 * Update finds the clip's state by that name and lets WatchCompletion compare its time with the
 * threshold. A delayed play keeps its arguments in members and comes back through PlayAnimation.
 */
#include "core/animation/Entity.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr float kDelayedPlayFade = 0.1f;

}  // namespace

ClipPlayer* Entity::Clips() const {
    // The search is repeated while none has been found, so a ClipPlayer added to the node later is
    // still picked up.
    if (!mClips) mClips = Node()->Get<ClipPlayer>();
    return mClips;
}

ClipState* Entity::CurrentState() const {
    return Clips() ? Clips()->State(mCurrentAnimationName) : nullptr;
}

void Entity::PlayAnimation(std::string_view name, float fadelength, float maxAniCompletedProcess) {
    PlayAnimation(name, WrapMode::Once, fadelength, maxAniCompletedProcess);
}

void Entity::PlayAnimation(std::string_view name, WrapMode wm, float fadelength,
                           float maxAniCompletedProcess) {
    ClipPlayer* clips = Clips();
    if (!clips) return;
    mMaxAniCompletedProcess = maxAniCompletedProcess;
    if (!clips->CrossFade(name, fadelength)) return;
    ClipState* state = clips->State(name);
    state->SetWrap(wm);
    // The speed belongs to the entity and is handed to each clip as it starts, so a speed set
    // before the play holds too.
    state->SetSpeed(mAnimationSpeed);
    mCurrentAnimationName = state->Name();
    mIsCompleted = false;
    mLoopTimes = 0;
}

void Entity::StopAnimation() {
    if (Clips()) Clips()->Stop();
}

void Entity::DelayPlayAnimation(float delay, std::string_view name, WrapMode wm) {
    mDelayAniName = name;
    mDelayMode = wm;
    CallAfter("DelayPlay", delay, [this] { DelayPlay(); });
}

void Entity::DelayPlay() {
    PlayAnimation(mDelayAniName, mDelayMode, kDelayedPlayFade, kDefaultCompletion);
}

bool Entity::IsPlaying() const {
    return Clips() && Clips()->IsPlaying();
}

bool Entity::IsPlaying(std::string_view name) const {
    return Clips() && Clips()->IsPlaying(name);
}

void Entity::SetAnimationSpeed(float speed) {
    mAnimationSpeed = speed;
    if (ClipState* state = CurrentState()) state->SetSpeed(speed);
}

float Entity::AnimationSchedule() const {
    const ClipState* state = CurrentState();
    return state && IsPlaying() ? state->Time() / state->Length() : 1;
}

void Entity::Update() {
    // Completion comes before OnTick, so an override already sees a clip that a listener has just
    // started.
    if (ClipState* state = CurrentState()) WatchCompletion(*state);
    OnTick();
}

void Entity::WatchCompletion(ClipState& state) {
    // After a completion nothing is raised until the clip is back at 0 or past its length. With a
    // length of 2 s and a threshold of 0.9, the event comes at 1.8 s and the next one is armed
    // once the time exceeds 2 s.
    if (mIsCompleted) {
        // Rewinding makes the threshold count anew in each loop.
        if (state.Time() == 0 || state.Time() > state.Length()) {
            state.SetTime(0);
            mIsCompleted = false;
        }
        return;
    }
    // A clip that no longer plays counts as completed whatever its time, so one that ends between
    // two frames is not missed.
    if (IsPlaying(mCurrentAnimationName) && state.Time() / state.Length() < mMaxAniCompletedProcess) return;

    // Both members change before the events: a listener that calls PlayAnimation resets them, and
    // that reset must not be overwritten afterwards.
    mIsCompleted = true;
    ++mLoopTimes;
    OnAnimationCompleted.Raise();
    // The name goes out as a copy, since a listener may play another clip.
    OnAnimationCompletedWithName.Raise(std::string(mCurrentAnimationName), this, mLoopTimes);
    OnNotifyAnimationCompleted(std::string(mCurrentAnimationName));
}

}  // namespace fw
