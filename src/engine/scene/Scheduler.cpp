/*
 * Timed calls and routines live in two lists and run in passes that the frame loop starts. Each
 * entry is allocated on its own, so its address holds while a running body adds more and the list
 * grows. An entry without an owner has ended: passes skip it and erase it once they are through. A
 * routine runs up to its first wait inside StartRoutine; after that, the kind of wait decides
 * which pass resumes it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Guard.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

/// Cancelling only empties the owner; entries leave their list between passes, never while they run.
struct Scheduled {
    Handle<Component> Owner;
    std::string Name;
    double Due = 0;

    bool Is(const Component& owner, std::optional<std::string_view> name) const {
        return Owner.Id() == owner.Id() && (!name || Name == *name);
    }
};

struct TimedCall : Scheduled {
    std::optional<float> Interval;
    Action Body;
};

struct RunningRoutine : Scheduled {
    Routine Body;
    std::uint64_t SuspendedInFrame = 0;
};

std::vector<std::unique_ptr<TimedCall>> gCalls;
std::vector<std::unique_ptr<RunningRoutine>> gRoutines;

template <class List>
void Cancel(List& list, const Component& owner, std::optional<std::string_view> name) {
    for (const auto& entry : list) {
        if (entry->Is(owner, name)) entry->Owner = nullptr;
    }
}

template <class List>
void DropEnded(List& list) {
    std::erase_if(list, [](const auto& entry) { return !entry->Owner; });
}

void Resume(RunningRoutine& routine) {
    Guarded([&] { routine.Body.Resume(); });
    if (routine.Body.IsDone()) {
        routine.Owner = nullptr;
        return;
    }
    const Wait wait = routine.Body.Waiting();
    // The due time is on the clock that IsDue compares it with; the waits for a frame ignore it.
    routine.Due = (wait.For == Wait::Kind::RealTime ? Time::Real() : Time::Now()) + wait.Duration;
    routine.SuspendedInFrame = Time::FrameCount();
}

bool IsDue(const RunningRoutine& routine) {
    // A routine that was started or resumed earlier in this frame has had its turn, even if its
    // wait is for zero seconds.
    if (routine.SuspendedInFrame == Time::FrameCount()) return false;
    switch (routine.Body.Waiting().For) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::GameTime: return Time::HasReached(routine.Due);
        // The slack of a hundredth of a frame absorbs rounding, so a wait of whole frames does not
        // take one more.
        case Wait::Kind::RealTime: return Time::Real() + Time::kFrame / 100 >= routine.Due;
        default: return false;
    }
}

bool AwaitsEndOfFrame(const RunningRoutine& routine) {
    return routine.Body.Waiting().For == Wait::Kind::EndOfFrame;
}

void ResumeWhere(bool (*isReady)(const RunningRoutine&)) {
    // The count is fixed beforehand, as a routine started during the pass has already run to its
    // first wait. Indexing stays valid when the list reallocates.
    for (std::size_t i = 0, count = gRoutines.size(); i < count; ++i) {
        if (gRoutines[i]->Owner && isReady(*gRoutines[i])) Resume(*gRoutines[i]);
    }
    DropEnded(gRoutines);
}

}  // namespace

void Component::CallAfter(std::string_view name, float delay, Action body) {
    gCalls.emplace_back(
        new TimedCall{{this, std::string(name), Time::Now() + delay}, std::nullopt, std::move(body)});
}

void Component::CallEvery(std::string_view name, float firstDelay, float interval, Action body) {
    CallAfter(name, firstDelay, std::move(body));
    // Relies on CallAfter having put the new call last.
    gCalls.back()->Interval = interval;
}

void Component::CancelCalls(std::string_view name) {
    Cancel(gCalls, *this, name);
}
void Component::CancelAllCalls() {
    Cancel(gCalls, *this, std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(gCalls, [&](const auto& call) { return call->Is(*this, name); });
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    if (!mNode->IsActive()) {
        Log::Warning("A routine cannot start on the inactive node {}.", mNode->Path());
        return;
    }
    mHasRoutines = true;
    gRoutines.emplace_back(new RunningRoutine{{this, std::string(name)}, std::move(routine)});
    Resume(*gRoutines.back());
}

void Component::StopRoutines(std::string_view name) {
    Cancel(gRoutines, *this, name);
}

void Component::StopAllRoutines() {
    Cancel(gRoutines, *this, std::nullopt);
    mHasRoutines = false;
}

void Scheduler::RunTimedCalls() {
    std::vector<TimedCall*> due;
    for (const auto& call : gCalls) {
        // While game time stands still nothing fires, not even a call that is already due.
        if (Time::Delta() > 0 && Time::HasReached(call->Due)) due.push_back(call.get());
    }
    // Calls run in order of due time, and those due at the same moment in the order they were
    // added.
    std::ranges::stable_sort(due, {}, &TimedCall::Due);
    for (TimedCall* call : due) {
        // A body that ran earlier in this pass may have cancelled this call.
        if (!call->Owner) continue;
        if (call->Interval) {
            // Counting from the due time keeps the rhythm: due at 1.0 with interval 0.5, a call
            // run at 1.2 is next due at 1.5. Run at 3.0, it is due at 3.0, so missed turns are
            // dropped, not made up.
            call->Due = std::max(call->Due + *call->Interval, Time::Now());
        } else {
            call->Owner = nullptr;
        }
        Guarded(call->Body);
    }
    DropEnded(gCalls);
}

void Scheduler::RunRoutines() {
    ResumeWhere(IsDue);
}
void Scheduler::RunEndOfFrameRoutines() {
    ResumeWhere(AwaitsEndOfFrame);
}

void Scheduler::Clear() {
    gCalls.clear();
    gRoutines.clear();
}

}  // namespace fw
