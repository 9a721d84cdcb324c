/*
 * Checks timed calls and routines against the clock: which time they follow, and what cancelling,
 * deactivating or destroying does to them. Each test lets the owner's calls or routines add to a
 * counter, moves time on and compares the count.
 */
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

class SchedulerTest : public EngineTest {
protected:
    // Counts once as soon as it is started and once more after each wait.
    Routine Count(Wait wait) {
        while (true) {
            ++mCount;
            co_await wait;
        }
    }

    Component* mOwner = SceneNode::Create()->Add<Component>();
    int mCount = 0;
};

TEST_F(SchedulerTest, TimedCallsKeepGameTimeEvenOnAnInactiveNode) {
    mOwner->CallEvery("tick", 0.3f, 0.1f, [&] { ++mCount; });
    mOwner->Node()->SetActive(false);
    // At 60 frames a second, 0.3 seconds are 18 frames, so 17 are one too few. Ten more seconds at
    // 0.1 add exactly 100 calls, which leaves no room for drift.
    Step(17);
    EXPECT_EQ(mCount, 0);
    Step();
    EXPECT_EQ(mCount, 1);
    Run(10);
    EXPECT_EQ(mCount, 101);

    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(mCount, 101);
}

TEST_F(SchedulerTest, ACallMayCancelOrDestroyWhatIsDueInTheSameFrame) {
    Component* other = SceneNode::Create()->Add<Component>();
    mOwner->CallEvery("self", 0.1f, 0.1f, [&] {
        ++mCount;
        // Cancels by name, so the repeating call and the single call due in this very frame both
        // go. With the other node destroyed too, only 1 and the later 1000 are counted.
        mOwner->CancelCalls("self");
        other->Node()->DestroyNow();
    });
    mOwner->CallAfter("self", 0.1f, [&] { mCount += 10; });
    other->CallAfter("other", 0.1f, [&] { mCount += 100; });
    mOwner->CallAfter("later", 0.5f, [&] { mCount += 1000; });
    Run(0.3f);
    EXPECT_FALSE(mOwner->IsCallPending("self"));
    EXPECT_TRUE(mOwner->IsCallPending("later"));
    Run(1);
    EXPECT_EQ(mCount, 1001);
}

TEST_F(SchedulerTest, RoutinesWaitOnTheirOwnClockAndEndWithTheNode) {
    mOwner->StartRoutine(Count(Wait::Seconds(0.5f)), "game");
    EXPECT_EQ(mCount, 1);
    Run(1);
    EXPECT_EQ(mCount, 3);

    Time::SetScale(0);
    mCount = 0;
    mOwner->StartRoutine(Count(Wait::RealSeconds(0.5f)));
    Run(1);
    // Only the real-time routine moves while the scale is 0: once at the start, then at 0.5 and 1
    // second.
    EXPECT_EQ(mCount, 3);

    Time::SetScale(1);
    // Deactivating the node ends its routines for good; activating it again does not resume them.
    mOwner->Node()->SetActive(false);
    mOwner->Node()->SetActive(true);
    Run(1);
    EXPECT_EQ(mCount, 3);
}

TEST_F(SchedulerTest, ARoutineMayDestroyItsOwner) {
    mOwner->StartRoutine([](Component* owner, int* count) -> Routine {
        co_await Wait::NextFrame();
        // The body runs on to its next wait even though its owner is gone, and is not resumed
        // after that.
        owner->Node()->DestroyNow();
        ++*count;
        co_await Wait::NextFrame();
        ++*count;
    }(mOwner, &mCount));
    Step(5);
    EXPECT_EQ(mCount, 1);
}

}  // namespace
}  // namespace fw
