/*
 * Runs a state machine whose switches are deferred: SetNextStage stores a name, and the next
 * Update hands over to Switch, which exits the old stage, makes the new one current and enters it.
 * A tick that switches does not update, so OnUpdate first runs on a later tick than OnEnter. A
 * request for kNoStage does not wait and leaves the current stage inside SetNextStage.
 */
#include "core/stages/StagePerformer.h"

#include <stdexcept>

#include "engine/platform/Log.h"

namespace fw {

void Stage::OnNotifyEnter() {
    mLoopTimes = 0;
    OnEnter.Raise(*this);
}

void Stage::OnNotifyUpdate() {
    ++mLoopTimes;
    OnUpdate.Raise(*this);
}

void Stage::OnNotifyExit() {
    OnExit.Raise(*this);
}

Stage* StagePerformer::Add(const std::string& name, EventStage onEnter, EventStage onUpdate,
                           EventStage onExit) {
    auto stage = MakeRef<Stage>();
    stage->OnEnter.Add(nullptr, std::move(onEnter));
    stage->OnUpdate.Add(nullptr, std::move(onUpdate));
    stage->OnExit.Add(nullptr, std::move(onExit));
    return Add(name, std::move(stage));
}

Stage* StagePerformer::Add(const std::string& name, Ref<Stage> stage) {
    // The map gets a copy of the reference, so `stage` is still usable below. A taken name throws
    // before the stage is touched.
    if (!mStages.emplace(name, stage).second)
        throw std::invalid_argument("There is a stage named " + name + " already");
    stage->SetName(name);
    stage->SetPerformer(this);
    return stage.get();
}

void StagePerformer::Clear() {
    mCurStage.reset();
    mStages.clear();
}

// Stages are held in locals while their callbacks run, as those may remove them.

void StagePerformer::SetNextStage(std::string_view name) {
    const Ref<Stage> current = mCurStage;
    if (current && !current->AllowSwitchStage()) {
        return Log::Info("【状态锁死！】 无法从状态：{} 切换到状态:{}", current->Name(), name);
    }
    // An earlier request survives this return: with A current and B pending, asking for A still
    // switches to B.
    if (name == GetCurStage()) return;
    mNextStage = name;
    if (name != kNoStage) return;

    // `current` is set here, because without a current stage GetCurStage gives "None" and the call
    // has returned above.
    current->OnNotifyExit();
    mNextStage = kNoStage;
    mCurStage.reset();
}

void StagePerformer::Update(float deltaTime) {
    if (mNextStage != kNoStage) return Switch();
    if (const Ref<Stage> current = mCurStage) {
        // Time is added first, so after an entry and a tick of 0.5 the first OnUpdate sees a
        // TickTime of 0.5.
        current->SetTickTime(current->TickTime() + deltaTime);
        current->OnNotifyUpdate();
    }
}

void StagePerformer::Switch() {
    const auto found = mStages.find(mNextStage);
    if (found == mStages.end()) throw std::out_of_range("There is no stage named " + mNextStage);
    const Ref<Stage> next = found->second;
    next->SetLastStage(GetCurStage());
    next->SetTickTime(0);

    if (const Ref<Stage> current = mCurStage) current->OnNotifyExit();
    // Drops a request made on the way out; one made on the way in waits for the next tick.
    mNextStage = kNoStage;
    mCurStage = next;
    next->OnNotifyEnter();
}

}  // namespace fw
