#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace fw {

class Stage;
class StagePerformer;

/// Takes the stage that is entered, updated or left.
using EventStage = std::function<void(Stage&)>;

/// The reserved name that stands for no stage.
inline constexpr const char* kNoStage = "None";

/// One named state of a StagePerformer.
class Stage {
public:
    Event<void(Stage&)> OnEnter;
    /// At every tick after the one that entered the stage.
    Event<void(Stage&)> OnUpdate;
    Event<void(Stage&)> OnExit;

    /// Seconds since the stage was entered.
    float TickTime() const { return mTickTime; }
    void SetTickTime(float seconds) { mTickTime = seconds; }
    /// Updates since the stage was entered: 1 inside the first.
    int LoopTimes() const { return mLoopTimes; }
    void SetLoopTimes(int times) { mLoopTimes = times; }
    /// The stage that was current before this one was entered.
    const std::string& LastStage() const { return mLastStage; }
    void SetLastStage(std::string name) { mLastStage = std::move(name); }
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    StagePerformer* Performer() const { return mPerformer; }
    void SetPerformer(StagePerformer* performer) { mPerformer = performer; }
    /// While the current stage says no, every request for a switch is refused.
    bool AllowSwitchStage() const { return mAllowSwitchStage; }
    void SetAllowSwitchStage(bool allow) { mAllowSwitchStage = allow; }

    void OnNotifyEnter();
    void OnNotifyUpdate();
    void OnNotifyExit();

private:
    float mTickTime = 0;
    int mLoopTimes = 0;
    std::string mLastStage = kNoStage;
    std::string mName = kNoStage;
    StagePerformer* mPerformer = nullptr;
    bool mAllowSwitchStage = true;
};

/// A state machine of named stages that its owner ticks once a frame. A switch may be requested at any
/// time and happens at the next tick. No stage is left when the performer itself ends.
class StagePerformer {
public:
    StagePerformer() = default;
    /// The stages call back into their owner, so a copy (in a cloned component, say) starts without any.
    StagePerformer(const StagePerformer&) {}
    StagePerformer& operator=(const StagePerformer&) = delete;

    /// Any of the callbacks may be null. Throws std::invalid_argument for a name that is taken.
    Stage* Add(const std::string& name, EventStage onEnter, EventStage onUpdate, EventStage onExit);
    Stage* Add(const std::string& name, Ref<Stage> stage);
    /// A current stage of that name stays current.
    void Remove(const std::string& name) { mStages.erase(name); }
    /// Forgets all stages, the current one without leaving it.
    void Clear();

    /// The current stage's name, or "None". A pending request does not show.
    std::string GetCurStage() const { return mCurStage ? mCurStage->Name() : kNoStage; }
    Stage* GetCurStageInstance() const { return mCurStage.get(); }

    /// The last request before a tick wins; one for the current stage is ignored. "None" leaves the current
    /// stage at once.
    void SetNextStage(std::string_view name);
    /// Carries out a pending switch or else updates the current stage. Throws std::out_of_range when the
    /// requested stage was never added.
    void Update(float deltaTime);

private:
    void Switch();

    std::string mNextStage = kNoStage;
    Ref<Stage> mCurStage;
    std::map<std::string, Ref<Stage>> mStages;
};

}  // namespace fw
