/*
 * Keeps the mission screen in step with counters stored in Preferences. Start fills the counters
 * of the first stage once and draws the current stage. Update redraws it each frame through
 * ShowStage and, when its counters are used up, stores the reward, moves on to the next stage and
 * fills that one's counters. The stored stage number alone decides what is shown.
 */
#include "games/runner/missions/Missions.h"

#include "core/progress/GameManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/DataType.h"
#include "games/runner/view/SoundController.h"

namespace fw {
namespace {

constexpr const char* kSetUpKey = "startDailes";
constexpr int kTaskPending = 1;

const MissionStage* CurrentStage() {
    return MissionStage::Numbered(Preferences::GetInt(DataType::Mission));
}

void SetCounters(const MissionStage& stage) {
    for (const MissionTask& task : stage.Tasks) Preferences::SetInt(task.Counter, task.Amount);
}

std::string Remaining(const MissionTask& task) {
    return std::to_string(Preferences::GetInt(task.Counter, task.WhenAbsent));
}

}  // namespace

void Missions::Start() {
    Static = this;
    // The marker keeps later starts from filling the counters of stage 1 again, which would wipe
    // out progress.
    if (Preferences::GetInt(kSetUpKey) < 1) {
        SetCounters(*MissionStage::Numbered(1));
        DataType::Add(DataType::Mission, 1);
        DataType::Add(kSetUpKey, 1);
    }
    task1_Tickmark->SetActive(false);

    const MissionStage* stage = CurrentStage();
    for (int slot = 0; stage && slot < MissionStage::kTasks; ++slot) {
        const MissionTask& task = stage->Tasks[slot];
        ShowSlot(slot, GameManager::Instance().GetString(task.StartTextId) + Remaining(task), false);
    }
}

void Missions::Update() {
    const MissionStage* stage = CurrentStage();
    while (stage && ShowStage(*stage)) {
        Preferences::SetInt(DataType::AddMissionCoins, stage->Reward);
        // The stage number rises before CurrentStage reads it again. The new counters must be
        // filled before the loop tests them, or a counter that both stages share would still be
        // below 1 and count as done.
        DataType::Add(DataType::Mission, 1);
        stage = CurrentStage();
        if (stage) SetCounters(*stage);
    }
}

bool Missions::ShowStage(const MissionStage& stage) const {
    bool areAllDone = true;
    for (int slot = 0; slot < MissionStage::kTasks; ++slot) {
        const MissionTask& task = stage.Tasks[slot];
        const bool isDone = Preferences::GetInt(task.Counter) < 1;
        // Logged only when a task turns done, because ShowSlot switches the tick mark on just
        // after. The order of these two lines matters.
        if (isDone && task.DoneNote && !Tickmark(slot)->IsActiveSelf()) Log::Info("{}", task.DoneNote);
        ShowSlot(slot, isDone ? task.DoneText : task.PendingText + Remaining(task), isDone);
        if (!isDone) Preferences::SetInt(task.Flag, kTaskPending);
        // No early exit, so that all slots are drawn: counters of 0, 3 and 0 tick the first and
        // third slots and give false.
        areAllDone &= isDone;
    }
    return areAllDone;
}

void Missions::ShowSlot(int slot, std::string text, bool isDone) const {
    std::array{task1, task2, task3}[slot]->SetText(std::move(text));
    Tickmark(slot)->SetActive(isDone);
}

SceneNode* Missions::Tickmark(int slot) const {
    return std::array{task1_Tickmark, task2_Tickmark, task3_Tickmark}[slot];
}

void Missions::OnButtonClick(std::string_view ButtonName) const {
    if (ButtonName != "Close") return;
    SoundController::playSoundFromName("Click");
    MissionParent->SetActive(false);
    mainMenuParent->SetActive(true);
}

}  // namespace fw
