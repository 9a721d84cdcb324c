/*
 * Checks a session of random play for a balance that falls too low and for a state that blocks
 * play too long. The constructor takes the baseline and Look compares the present with it. States
 * are only sampled, so one that ends and returns between two calls counts as unbroken.
 */
#include "tools/playtest/Watch.h"

#include "core/pages/PBase.h"
#include "core/progress/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchDispatcher.h"
#include "games/runner/DataType.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Targets.h"

namespace fw::playtest {
namespace {

std::array<int, 2> Balances() {
    return {GameManager::Instance().QueryGemCount(), Preferences::GetInt(DataType::TotalCoins)};
}

// A button counts only if a touch at its own centre would hit it, so one covered by another node
// does not.
bool IsAnyButtonInReach() {
    return std::ranges::any_of(SceneNode::FindAllOfType<Button>(), [](const Button* button) {
        const auto pixel = OnScreen(*button->Node());
        return pixel && TouchDispatcher::NodeAt(*pixel) == button->Node();
    });
}

struct PassingState {
    const char* Name;
    /// Real seconds.
    float Longest;
    bool (*Holds)();
};

// mLastFree holds a time for each entry by index, so a fifth state needs a larger array there too.
constexpr std::array<PassingState, 4> kPassingStates{{
    {"a loading screen", 15, [] { return PBase::IsLoading; }},
    {"the touch mask", 30, [] { return SceneNode::Find("Event Mask") != nullptr; }},
    {"stopped time", 120, [] { return Time::Scale() == 0; }},
    {"a screen with no button in reach", 120, [] { return !IsAnyButtonInReach(); }},
}};

}  // namespace

Watch::Watch() : mLeastBalance(Balances()) {
    // A save that begins at -50 may stay there but not sink to -51; one that begins at 200 may
    // fall to 0.
    for (int& least : mLeastBalance) least = std::min(least, 0);
    mLastFree.fill(Time::Real());
}

void Watch::Look() {
    const auto balances = Balances();
    for (std::size_t i = 0; i < balances.size(); ++i) {
        if (balances[i] < mLeastBalance[i])
            throw Failure("no negative balance", fmt::format("{} in {}", balances[i], Scenes::Current()));
    }
    for (std::size_t i = 0; i < kPassingStates.size(); ++i) {
        const PassingState& state = kPassingStates[i];
        // Real time, because scaled time would not advance while one of these states, stopped
        // time, holds.
        if (!state.Holds()) mLastFree[i] = Time::Real();
        if (Time::Real() - mLastFree[i] > state.Longest) {
            throw Failure(fmt::format("{} to pass within {} s", state.Name, state.Longest),
                          fmt::format("it in {} since {:.1f} s", Scenes::Current(), mLastFree[i]));
        }
    }
}

}  // namespace fw::playtest
