#pragma once

#include <array>

namespace fw {

struct MissionTask {
    /// The saved int that holds what is still to do, and what it starts at.
    const char* Counter;
    int Amount;
    /// The text of the string table that shows until the first frame.
    int StartTextId;
    /// Followed by the counter.
    const char* PendingText;
    const char* DoneText;
    /// The saved int that tells the HUD that a toast is due once the counter is used up.
    const char* Flag;
    /// What shows for a counter that was never saved.
    int WhenAbsent = 0;
    /// Logged when the task is ticked off, if there is one.
    const char* DoneNote = nullptr;
};

struct MissionStage {
    static constexpr int kTasks = 3;

    /// In the runner's coins.
    int Reward;
    std::array<MissionTask, kTasks> Tasks;

    /// Stages count from 1. Null before the first and after the last.
    static const MissionStage* Numbered(int number);
};

}  // namespace fw
