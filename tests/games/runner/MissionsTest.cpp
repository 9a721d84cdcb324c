/*
 * Builds a bare mission screen and drives it through stored counters, then checks its labels, its
 * tick marks and what it writes back. A counter holds what is still to be done: 12 is shown as 12
 * left, and zero or less counts as finished. Preferences outlive a screen, so opening a second one
 * shows whether the stored state is picked up.
 */
#include "games/runner/missions/Missions.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "tests/support/GameTest.h"

namespace fw {
namespace {

using Preferences::GetInt;
using Preferences::SetInt;

class MissionScreen : public GameTest {
protected:
    void Open() {
        if (mScreen) mScreen->Node()->DestroyNow();
        {
            // The scope closes before the first step, with the labels and ticks already in their
            // fields.
            const BuildScope whole;
            SceneNode* root = SceneNode::Create("Missions");
            mScreen = root->Add<Missions>();
            for (auto* label : {&mScreen->task1, &mScreen->task2, &mScreen->task3})
                *label = SceneNode::Create("Task", root)->Add<Label>();
            for (auto* tick : {&mScreen->task1_Tickmark, &mScreen->task2_Tickmark, &mScreen->task3_Tickmark})
                *tick = SceneNode::Create("Tick", root);
        }
        Step(2);
    }

    Handle<Missions> mScreen;
};

TEST_F(MissionScreen, SetsUpTheLadderOnceAndTicksWhatIsDone) {
    Open();
    EXPECT_EQ(mScreen->task1->Text(), "Collect 3000 coins, Left 3000");
    EXPECT_EQ(GetInt("CollectCoins"), 1);

    SetInt("MissionCoinsCount", 12);
    SetInt("MissionJumpCount", -4);
    SetInt("JumpCount", 2);
    Open();
    EXPECT_EQ(GetInt("Mission"), 1);
    EXPECT_EQ(mScreen->task1->Text(), "Collect 3000 coins, Left 12");
    EXPECT_FALSE(mScreen->task1_Tickmark->IsActive());
    EXPECT_EQ(mScreen->task3->Text(), "Jump 200 times");
    EXPECT_TRUE(mScreen->task3_Tickmark->IsActive());
    EXPECT_EQ(GetInt("JumpCount"), 2) << "A finished task must not ask for its toast again";
}

TEST_F(MissionScreen, ClimbsOneStageAtATimeAndStopsAtTheTop) {
    Open();
    int stage = 1;
    for (const int reward : {100, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000}) {
        for (const MissionTask& task : MissionStage::Numbered(stage)->Tasks) {
            // The stage must hold until the last of its counters has reached zero, hence the check
            // before each one.
            ASSERT_EQ(GetInt("Mission"), stage);
            SetInt(task.Counter, 0);
            Step();
        }
        // This is the reward of the stage just finished and no running sum: after 100 comes 500,
        // not 600.
        EXPECT_EQ(GetInt("AddMissionCoins"), reward);
        // Below stage 10 the next stage has taken over the screen by now, and its third task is
        // not yet ticked.
        EXPECT_EQ(mScreen->task3_Tickmark->IsActive(), stage == 10);
        ++stage;
    }
    Open();
    EXPECT_EQ(GetInt("Mission"), 11);
}

}  // namespace
}  // namespace fw
