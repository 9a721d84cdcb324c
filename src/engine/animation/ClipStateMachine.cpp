/*
 * Runs a small state machine on top of a ClipPlayer. States share their names with the player's
 * clips, and transitions wait either for a trigger or, when their trigger is empty, for the end of
 * the clip. Update takes the first transition that is ready, and Enter hands the change to the
 * player.
 */
#include "engine/animation/ClipStateMachine.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneNode.h"

namespace fw {

ClipStateMachine& ClipStateMachine::AddState(std::string name, Ref<AnimationClip> clip) {
    Player().AddClip(name, std::move(clip));
    if (mFirst.empty()) {
        mFirst = std::move(name);
        // OnEnable does nothing while there is no state, so a machine already running enters its
        // first one here.
        if (IsRunning()) Enter(mFirst, 0);
    }
    return *this;
}

ClipStateMachine& ClipStateMachine::OnTrigger(std::string_view from, std::string trigger, std::string to,
                                              float fade) {
    mTransitions.push_back({std::string(from), std::move(trigger), std::move(to), fade});
    return *this;
}

ClipStateMachine& ClipStateMachine::OnEnd(std::string_view from, std::string to, float fade) {
    return OnTrigger(from, {}, std::move(to), fade);
}

void ClipStateMachine::SetTrigger(std::string_view trigger) {
    if (std::ranges::find(mTriggers, trigger) == mTriggers.end()) mTriggers.emplace_back(trigger);
}

void ClipStateMachine::SetNumber(std::string_view name, float value) {
    mNumbers[std::string(name)] = value;
}

float ClipStateMachine::Number(std::string_view name) const {
    const auto found = mNumbers.find(name);
    return found == mNumbers.end() ? 0 : found->second;
}

int ClipStateMachine::CurrentStateHash() const {
    return HashOf("Base Layer." + mCurrent);
}

// std::hash promises equal results only within one run of the program, so these values must not be
// saved.
int ClipStateMachine::HashOf(std::string_view fullPath) {
    return static_cast<int>(std::hash<std::string_view>()(fullPath));
}

void ClipStateMachine::OnEnable() {
    if (mFirst.empty()) return;
    Player().ReturnToRest();
    Enter(mFirst, 0);
}

void ClipStateMachine::OnDisable() {
    mTriggers.clear();
    // Get and not Player(), so that disabling does not add a player.
    if (ClipPlayer* player = Node()->Get<ClipPlayer>()) player->Stop();
}

void ClipStateMachine::Update() {
    for (const Transition& transition : mTransitions) {
        if (transition.From != mCurrent && transition.From != kAnyState) continue;
        // A trigger is erased only by a transition that may start from the current state;
        // otherwise it stays set for a later one.
        if (transition.Trigger.empty() ? HasClipEnded() : std::erase(mTriggers, transition.Trigger) > 0) {
            Enter(transition.To, transition.Fade);
            // One transition a frame: other triggers wait for the next Update.
            return;
        }
    }
}

ClipPlayer& ClipStateMachine::Player() {
    return *Node()->GetOrAdd<ClipPlayer>();
}

void ClipStateMachine::Enter(const std::string& state, float fade) {
    mCurrent = state;
    ClipPlayer& player = Player();
    if (player.CrossFade(state, fade)) {
        // CrossFade lets a playing clip keep its time, so entering a state anew has to rewind it.
        player.State(state)->SetTime(0);
    } else {
        player.Stop();
    }
}

// A clip that plays once is switched off and rewound at its end, so its time alone would not show
// it; a loop stays on and counts past its length. A state without a clip has ended at once.
bool ClipStateMachine::HasClipEnded() {
    const ClipState* clip = Player().State(mCurrent);
    return !clip || !clip->IsEnabled() || clip->Time() >= clip->Length();
}

}  // namespace fw
