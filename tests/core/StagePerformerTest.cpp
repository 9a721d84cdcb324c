/*
 * Drives a stage machine in ticks of 0.25 and compares the text that its enter, update and exit
 * callbacks leave in a trace. A request for a named stage waits for the next Update, which then
 * makes the switch instead of updating a stage. The tests pin down what becomes of a waiting
 * request when others follow, when a callback makes one, and when the machine is left, locked or
 * cleared.
 */
#include "core/stages/StagePerformer.h"

#include <utility>

#include "tests/support/EngineTest.h"

namespace fw {
namespace {

class StagePerformerTest : public testing::Test {
protected:
    /// Starts inside A.
    StagePerformerTest() {
        for (const char* name : {"A", "B", "C"}) {
            mStages[name] = mPerformer.Add(
                name,
                [this](Stage& stage) {
                    mTrace += fmt::format("enter {} from {}; ", stage.Name(), stage.LastStage());
                },
                [this](Stage& stage) {
                    mTrace +=
                        fmt::format("{} #{} at {}; ", stage.Name(), stage.LoopTimes(), stage.TickTime());
                },
                [this](Stage& stage) { mTrace += fmt::format("exit {}; ", stage.Name()); });
        }
        mPerformer.SetNextStage("A");
        // The request alone changes nothing. The first Update enters A without updating it, so
        // "#1" appears only with the tick after that.
        EXPECT_EQ(mPerformer.GetCurStage(), "None");
        EXPECT_EQ(Tick(), "enter A from None; ");
    }

    /// All that has happened since the last call.
    std::string Tick(int times = 1) {
        // With times = 0 no update runs, which shows what a call did at once.
        for (int i = 0; i < times; ++i) mPerformer.Update(0.25f);
        return std::exchange(mTrace, "");
    }

    StagePerformer mPerformer;
    std::map<std::string, Stage*> mStages;
    std::string mTrace;
};

TEST_F(StagePerformerTest, TheLastRequestWinsAtTheNextTickAndRestartsTheClock) {
    EXPECT_EQ(Tick(2), "A #1 at 0.25; A #2 at 0.5; ");
    // A is the current stage, so the last request is ignored and the one for C, made just before,
    // stands.
    for (const char* name : {"B", "C", "A"}) mPerformer.SetNextStage(name);
    EXPECT_EQ(Tick(0), "");
    EXPECT_EQ(Tick(), "exit A; enter C from A; ");
    mPerformer.SetNextStage("A");
    EXPECT_EQ(Tick(2), "exit C; enter A from C; A #1 at 0.25; ");
}

TEST_F(StagePerformerTest, NoneLeavesAtOnceAndDropsThePendingRequest) {
    mPerformer.SetNextStage("B");
    // Unlike a named stage, "None" takes effect inside the call: the exit is in the trace before
    // another tick. The two ticks that follow stay silent because the request for B went with it.
    mPerformer.SetNextStage("None");
    EXPECT_EQ(Tick(0), "exit A; ");
    EXPECT_EQ(Tick(2), "");
    EXPECT_FALSE(mPerformer.GetCurStageInstance());
}

TEST_F(StagePerformerTest, ARequestOnTheWayOutIsLostAndOneOnTheWayInWaits) {
    // On the way from A to B, the exit callback's request for C leaves no mark: B is entered and
    // runs on. The request made while C is being entered is kept, so C is left at the next tick
    // without ever being updated.
    mStages["A"]->OnExit.Add(nullptr, [&](Stage&) { mPerformer.SetNextStage("C"); });
    mStages["C"]->OnEnter.Add(nullptr, [&](Stage&) { mPerformer.SetNextStage("B"); });
    mPerformer.SetNextStage("B");
    EXPECT_EQ(Tick(2), "exit A; enter B from A; B #1 at 0.25; ");
    mPerformer.SetNextStage("C");
    EXPECT_EQ(Tick(), "exit B; enter C from B; ");
    EXPECT_EQ(Tick(), "exit C; enter B from C; ");
}

TEST_F(StagePerformerTest, ALockRefusesNewRequestsButNotAnEarlierOne) {
    const LogRecorder log;
    mPerformer.SetNextStage("B");
    // The lock is tested when a request is made, not when the switch happens. B was asked for
    // earlier and still goes through, while the two later requests are refused with a log line
    // each.
    mStages["A"]->SetAllowSwitchStage(false);
    mPerformer.SetNextStage("C");
    mPerformer.SetNextStage("None");
    EXPECT_EQ(log.Count("【状态锁死！】 无法从状态：A 切换到状态:"), 2);
    EXPECT_EQ(Tick(), "exit A; enter B from A; ");
}

TEST_F(StagePerformerTest, ARemovedStageRunsOnAndAClearedOneIsNeverLeft) {
    EXPECT_THROW(mPerformer.Add("A", nullptr, nullptr, nullptr), std::invalid_argument);
    mPerformer.Remove("A");
    mStages["A"]->OnUpdate.Add(nullptr, [&](Stage&) {
        // Clear drops the stages without calling A's exit, but the request for B stays pending.
        // The next tick looks for a stage that no longer exists and throws.
        mPerformer.SetNextStage("B");
        mPerformer.Clear();
    });
    EXPECT_EQ(Tick(), "A #1 at 0.25; ");
    EXPECT_EQ(mPerformer.GetCurStage(), "None");
    EXPECT_THROW(Tick(), std::out_of_range);
}

}  // namespace
}  // namespace fw
