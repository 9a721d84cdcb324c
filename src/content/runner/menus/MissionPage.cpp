/*
 * Builds the missions page and keeps it in step with the stored progress. BuildMissions creates
 * the Missions component first, since each task row writes its sentence label and tick straight
 * into that component's fields. Pictures, bars, stars and the reward are not pushed by the rules:
 * refreshers read Preferences and MissionStage again each frame. When the stored stage number has
 * no stage, the page swaps its tasks for a cheer with a trophy.
 */
#include "content/kit/Icons.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/runner/menus/PageParts.h"
#include "content/runner/menus/Pages.h"
#include "content/runner/props/Props.h"
#include "engine/storage/Preferences.h"
#include "games/runner/DataType.h"
#include "games/runner/missions/Missions.h"

namespace fw::content::menus {

using namespace kit;

namespace {

constexpr int kStages = 10;

constexpr std::pair<std::string_view, const char*> kTaskPictures[] = {
    {DataType::MissionCoinsCount, "IconCoin"},        {DataType::MissionMagnetPowerCount, "PowerMagnet"},
    {DataType::MissionFlyPowerCount, "PowerJetPack"}, {DataType::Mission2XPowerCount, "PowerDoubler"},
    {DataType::MissionJumpPowerCount, "PowerShoe"},   {DataType::MissionJumpCount, "MenuJump"},
    {DataType::MissionRollSlideCount, "MenuSlide"},   {DataType::MissionDestroyBarrelCount, "MenuBarrel"},
    {DataType::MissionDestroyPotsCount, "MenuPot"},
};

// Read from Preferences at each call, so a stage finished while the page is open shows in the next
// refresh.
int StageNumber() {
    return Preferences::GetInt(DataType::Mission);
}

/// Beside the sentence, a picture and a bar tell the task to a child who cannot read.
void AddTaskRow(SceneNode* list, int slot, const Color& color, Handle<Label>& sentence,
                Handle<SceneNode>& tick) {
    // Slots count from 0 and go downwards: slots 0, 1 and 2 sit at heights 152, 34 and -84.
    SceneNode* row =
        AddPicture(list, "Task" + std::to_string(slot + 1), WellSkin({740, 108}, Lighter(color, 0.5f)),
                   {0, 152 - 118 * static_cast<float>(slot)})
            ->Node();
    const Handle<Sprite> picture = AddRoundel(row, "", {-310, 0}, 112, color);
    sentence = AddText(row, "Sentence", "", {-238, 23}, {500, 44}, 30, Side::Left);
    sentence->MaxLines = 1;
    const Handle<Slider> bar = AddBar(row, "Bar", {8, -22}, {496, 36}, kLeaf);
    AddPicture(row, "Box", WellSkin({70, 70}, kCream), {314, 0});
    tick = PopIn(AddPicture(row, "Tickmark", CandySkin(Vector2(88), kLeaf), {314, 0})->Node());
    AddIcon(tick, "IconTick", {0, 3}, 58);
    tick->SetActive(false);

    // The row does the refreshing because it stays active with the list, while its tick is
    // switched on and off.
    KeepFresh(row, [=] {
        const MissionStage* stage = MissionStage::Numbered(StageNumber());
        if (!stage) return;
        const MissionTask& task = stage->Tasks[slot];
        // A counter that is not in the table leaves the picture as it was.
        for (const auto& [counter, sprite] : kTaskPictures) {
            if (counter == task.Counter) picture->SetSpriteName(sprite);
        }
        // The counter holds what is still to do, so the bar fills as it falls: with an amount of
        // 20 and 5 left, it shows 1 - 5 / 20 = 0.75. Clamping keeps a counter above the amount, or
        // below zero, within the bar.
        const auto left = static_cast<float>(Preferences::GetInt(task.Counter));
        bar->SetValue(Clamp01(1 - left / static_cast<float>(task.Amount)));
    });
}

/// A star for each stage, lit once it is done.
void AddLadder(SceneNode* parent, const Vector2& at) {
    SceneNode* ladder = AddGroup(parent, "Ladder", at);
    for (int stage = 1; stage <= kStages; ++stage) {
        // Stage 1 lands at x -234 and stage 10 at 234; the 5.5 is the middle of 1 to 10 and has to
        // change with kStages.
        const Handle<Sprite> star =
            AddIcon(ladder, "IconStarEmpty", {52 * (static_cast<float>(stage) - 5.5f), 0}, 50);
        KeepFresh(star->Node(), [=] {
            // At stage number 4, stars 1 to 3 are lit, 4 carries the flag and the rest are empty.
            // A number above 10 lights the whole ladder.
            star->SetSpriteName(stage < StageNumber()    ? "IconStar"
                                : stage == StageNumber() ? "IconFlag"
                                                         : "IconStarEmpty");
        });
    }
}

SceneNode* AddAllDone(SceneNode* page) {
    SceneNode* cheer = AddGroup(page, "AllDone", {0, 70});
    AddRays(cheer, {}, 330, kGold);
    Pulse(AddIcon(cheer, "IconTrophy", {}, 200)->Node(), 0.04f, 1.6f);
    AddLabel(cheer, "Label", Words("All missions done!", "任务全部完成！"), {0, -164}, {640, 64}, 48,
             kButter);
    AddLadder(cheer, {0, -250});
    return cheer;
}

}  // namespace

void RegisterTaskPictures() {
    RegisterIcon("MenuBarrel", {96, 96},
                 [](SceneNode& parent) { AddShape(&parent, "Barrel", runner::Barrel()); });
    RegisterIcon("MenuPot", {96, 96},
                 [](SceneNode& parent) { AddShape(&parent, "Pot", runner::FlowerPot()); });
}

void BuildMissions(const MenuPanels& panels) {
    SceneNode* page = AddPage(panels.Missions, {850, 590}, Words("Missions", "任务"), kLilac);
    auto* missions = panels.Missions->Add<Missions>();
    missions->MissionParent = panels.Missions;
    missions->mainMenuParent = panels.MainMenuParent;

    const Handle<SceneNode> tasks = AddGroup(page, "Tasks");
    AddTaskRow(tasks, 0, kBlush, missions->task1, missions->task1_Tickmark);
    AddTaskRow(tasks, 1, kSky, missions->task2, missions->task2_Tickmark);
    AddTaskRow(tasks, 2, kMint, missions->task3, missions->task3_Tickmark);
    const Handle<Label> reward = AddCounter(tasks, "Reward", "IconGift", {276, -196}, {184, 58});
    const Handle<SceneNode> allDone = AddAllDone(page);
    AddLadder(tasks, {-106, -196});
    // This hangs on the page and not on either group, as a hidden group would get no refresh and
    // could never bring itself back.
    KeepFresh(page, [=] {
        const MissionStage* stage = MissionStage::Numbered(StageNumber());
        tasks->SetActive(stage != nullptr);
        allDone->SetActive(stage == nullptr);
        if (stage) reward->SetText(std::to_string(stage->Reward));
    });

    AddBackButton(panels.Missions, "Close");
    // Has to follow AddBackButton, because only buttons that already exist below the node are
    // bound.
    BindButtons(missions, &Missions::OnButtonClick);
}

}  // namespace fw::content::menus
