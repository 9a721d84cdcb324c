#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class AnimationClip;
class ClipPlayer;

/// Chooses clips by triggers, and plays them on the ClipPlayer of its node, which it adds if there is none.
/// Each time it is enabled it starts from the rest pose in its first state. It takes one step a frame.
class ClipStateMachine : public Component {
public:
    /// As the start of a transition: whichever state is current.
    static constexpr std::string_view kAnyState = "*";

    /// The clip loops or ends as it says itself. A state without one leaves the nodes as they are.
    ClipStateMachine& AddState(std::string name, Ref<AnimationClip> clip = nullptr);
    /// Taken when `trigger` is set, which it uses up. Of several that are ready, the first added wins.
    ClipStateMachine& OnTrigger(std::string_view from, std::string trigger, std::string to, float fade = 0);
    /// Taken when the clip of `from` has played through once.
    ClipStateMachine& OnEnd(std::string_view from, std::string to, float fade = 0);

    /// A trigger stays set until a transition uses it or the machine is disabled.
    void SetTrigger(std::string_view trigger);
    /// Named numbers that are kept for whoever asks; 0 until set.
    void SetNumber(std::string_view name, float value);
    float Number(std::string_view name) const;

    /// Empty before the machine is first enabled.
    const std::string& CurrentState() const { return mCurrent; }
    /// HashOf("Base Layer." + CurrentState()).
    int CurrentStateHash() const;
    static int HashOf(std::string_view fullPath);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Transition {
        std::string From;
        /// Empty for one that waits for the clip's end.
        std::string Trigger;
        std::string To;
        float Fade = 0;
    };

    ClipPlayer& Player();
    void Enter(const std::string& state, float fade);
    bool HasClipEnded();

    std::string mFirst;
    std::string mCurrent;
    std::vector<Transition> mTransitions;
    std::vector<std::string> mTriggers;
    std::map<std::string, float, std::less<>> mNumbers;
};

}  // namespace fw
