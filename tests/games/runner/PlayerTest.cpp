/*
 * Drives the pony with swipes, keys, buttons and pickups, and reads the outcome from its lane, its
 * animation clip, the HUD and the stored mission counters. Those counters start at 0 here and fall
 * by one with each counted deed, so -3 means three. The tests first call StartEmptyRun, because
 * the runner and the HUD need the scene and a spawned obstacle would disturb the result.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "games/runner/actors/PlayerEnemyController.h"
#include "games/runner/hud/ProgressBar.h"
#include "games/runner/player/InputController.h"
#include "tests/games/runner/RunnerTest.h"

namespace fw {
namespace {

using Preferences::GetInt;
using Moves = RunnerTest;
using Powers = RunnerTest;

TEST_F(Moves, SwipesChangeLanesAtOnceAndStopAtTheEdge) {
    StartEmptyRun();
    // Swipe multiplies its direction by 120 pixels, so the second drag is just 60 pixels long.
    Swipe({1, 1});
    Swipe({0.5f, 0});
    EXPECT_EQ(Runner().currentLane, Lane::two) << "A diagonal and a short drag are no swipes";

    Swipe(5.0f * kSwipeLeft);
    Run(0.3f);
    EXPECT_NEAR(Place().x, Runner().LanesPositions[0], 0.3f);
    Swipe(kSwipeLeft);
    // The pony was in the outer lane already, so the second swipe changes nothing and is not
    // counted.
    EXPECT_EQ(GetInt("MissionswipeLeftCount"), -1);

    Swipe(5.0f * kSwipeRight);
    EXPECT_EQ(Runner().currentLane, Lane::two) << "One long drag is one move";
}

TEST_F(Moves, ASlideIsSeenToItsEndWhateverAskedForIt) {
    StartEmptyRun();
    const Action ways[] = {[this] { Swipe(kSwipeDown); }, [this] { HitKey(Key::Down); },
                           [] { InputController::Static->Down_Button_Action_Perfrom("Down"); }};
    for (const Action& slide : ways) {
        slide();
        Run(0.5f);
        EXPECT_EQ(Clip(), "0014_Fly_Down");
        Run(0.5f);
        EXPECT_EQ(Clip(), "0003_Run");
    }
    EXPECT_EQ(GetInt("MissionRoll/SlideCount"), -3);
}

TEST_F(Moves, TheSecondBlockedMoveFellsThePonyOnce) {
    StartEmptyRun();
    // The box stands 2.5 to 3.5 to the right of the pony and reaches 500 ahead, so it still blocks
    // the change of lane 5.1 seconds later.
    Put("Obstacle", {3, 0, 0}, {1, 4, 1000});
    Swipe(kSwipeRight);
    Run(5.1f);
    Swipe(kSwipeRight);
    EXPECT_FALSE(Runner().HasFallen()) << "The first has been forgiven";
    EXPECT_EQ(GetInt("MissionswipeRightCount"), 0);

    for (int i = 0; i < 3; ++i) Swipe(kSwipeRight);
    EXPECT_TRUE(Runner().HasFallen());
    // 500 is the price after a first fall, so the swipes that follow the fall have not added a
    // second one.
    EXPECT_EQ(Hud().cointinueCost->Text(), "500");
}

TEST_F(Moves, BarrelsAndPotsCallTheChaserAndTheEighthFellsThePony) {
    StartEmptyRun();
    for (int hit = 0; hit < 8; ++hit) {
        ASSERT_FALSE(Runner().HasFallen());
        // A hidden power-up would carry the pony off.
        for (const char* tag : {"FlyMode", "JumpMode"}) {
            for (SceneNode* find : SceneNode::FindAllWithTag(tag)) find->Destroy();
        }
        // Even hits are pots and odd ones barrels, which makes four of each in eight rounds.
        Collect(hit % 2 ? "Barrel" : "Pots");
    }
    EXPECT_TRUE(Runner().HasFallen());
    EXPECT_EQ(PlayerEnemyController::Static->CamZPosition, -10);
    EXPECT_EQ(GetInt("MissionDestroyBarrelCount"), -4);
    EXPECT_EQ(GetInt("MissionDestroyPotsCount"), -4);
}

TEST_F(Moves, TheStarBreaksABarrelAndBurstsOnAnObstacle) {
    StartEmptyRun();
    const Handle<Collider> barrel = Put("Barrel", 30.0f * kForward);
    barrel->SetTrigger(true);
    InputController::ThrowShuriken();
    Run(1);
    EXPECT_FALSE(barrel);
    EXPECT_EQ(GetInt("DailyMissionDestroyBarrelCount"), -1);
    // Running into a barrel lowers this counter, so its 0 tells that the star broke the barrel and
    // not the pony.
    EXPECT_EQ(GetInt("MissionDestroyBarrelCount"), 0);

    const Handle<Collider> wall = Put("Obstacle", 30.0f * kForward, {2, 60, 1});
    InputController::ThrowShuriken();
    Run(1);
    EXPECT_TRUE(wall);
    EXPECT_TRUE(mLog.Contains("Shriken touches"));
}

TEST_F(Powers, TheMultiplierDoublesCoinsAndDistance) {
    StartEmptyRun();
    const int gems = Game().QueryGemCount();
    Collect("Coin");
    Collect("Multiplier");
    Collect("Coin");
    const float distance = Hud().inGameDistance;
    Step(100);
    EXPECT_NEAR(Hud().inGameDistance - distance, 80, 0.1f);
    // One gem for the first coin and two for the one after the multiplier make 3, while the
    // mission counts each coin once.
    EXPECT_EQ(Game().QueryGemCount(), gems + 3);
    EXPECT_EQ(GetInt("MissionCoinsCount"), -2);

    ASSERT_TRUE(RunUntil([] { return !Runner().isMultiplierIndicator; }));
    EXPECT_EQ(Hud().multiplierValue, 1);
}

TEST_F(Powers, TheMagnetDrawsCoinsFromTheNextLane) {
    StartEmptyRun();
    // The counter falls with each coin, so the earlier value minus the later one is the number
    // collected.
    const auto coinsFromARowBeside = [this] {
        const int before = GetInt("MissionCoinsCount");
        SceneNode* row = Spawn(*GameController::Static->coins.front(), {0, 1.5f, Place().z + 30});
        for (Collider* coin : row->GetAllInChildren<Collider>()) {
            const Vector3 at = coin->Node()->Position();
            // The row moves to the third lane, next to the middle one in which the pony runs.
            coin->Node()->SetPosition({Runner().LanesPositions[2], at.y, at.z});
        }
        Run(4);
        return before - GetInt("MissionCoinsCount");
    };
    EXPECT_EQ(coinsFromARowBeside(), 0);
    Collect("Magnet");
    EXPECT_GT(coinsFromARowBeside(), 0);
}

TEST_F(Powers, BarsDrainOneAtATimeAndStandStillInAPause) {
    StartEmptyRun();
    const ProgressBar& bars = *Hud().progressBarScript;
    Collect("Magnet");
    Collect("JumpMode");
    TapNode("Pause");
    Run(1);
    const float left = bars.magnetProgressBar->FillAmount();
    Run(3);
    EXPECT_EQ(bars.magnetProgressBar->FillAmount(), left);

    TapNode("BtnPlayAgain");
    ASSERT_TRUE(RunUntil([] { return !Runner().isMagnetIndicator; }));
    // The jump bar is still full when the magnet's has run out, so the two do not drain together.
    EXPECT_EQ(bars.jumpModeProgressbar->FillAmount(), 1);
    ASSERT_TRUE(RunUntil([] { return !PlayerController::powerJump; }));
    EXPECT_FALSE(Runner().shoe1->IsActive());
}

TEST_F(Powers, AFlightEndsOnTheTrackAndFacingAhead) {
    StartEmptyRun();
    Collect("FlyMode");
    Swipe(kSwipeRight);
    Run(2);
    EXPECT_NEAR(Place().y, 18, 1);
    // The return of the running clip marks the end of the flight; the checks below need the pony
    // back on the track.
    ASSERT_TRUE(RunUntil([] { return Clip() == "0003_Run"; }));
    EXPECT_LT(Place().y, 2);
    EXPECT_TRUE(IsNear(Runner().Node()->Forward(), kForward));
    EXPECT_LE(Runner().speed, Runner().TopSpeed);
}

}  // namespace
}  // namespace fw
