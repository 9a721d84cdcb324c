/*
 * Ends, pauses and resumes runs and checks what is then shown, paid and stored. The rewards are
 * settled when a run ends and have reached the balance by the time the hub is up, while the best
 * distance and the coin total go to the preferences. The tests therefore note distance and rewards
 * before they leave the scene and compare the balance afterwards.
 */
#include "engine/render/ShaderValues.h"
#include "engine/ui/Label.h"
#include "games/runner/hud/GameEnd.h"
#include "ponies/progress/LevelGift.h"
#include "tests/games/runner/RunnerTest.h"

namespace fw {
namespace {

using Preferences::GetFloat;
using Preferences::GetInt;
using Ending = RunnerTest;
using Pausing = RunnerTest;
using Toasts = RunnerTest;

TEST_F(Ending, EachContinueCostsMoreAndGetsItsWholeCountDown) {
    Game().SetGemCount(1500);
    StartEmptyRun();
    // The price grows by 500 with each continue: 1500 gems less 500 leave 1000, less 1000 leave 0,
    // and the third would cost 1500.
    for (const int left : {1000, 0}) {
        Crash();
        // Crash has already waited 1.4 seconds after the fall, so the button is pressed late, at
        // about 3.9. Time carried over from the first offer would show in the second.
        Run(2.5f);
        TapNode("YesBtn");
        EXPECT_EQ(Game().QueryGemCount(), left);
        ASSERT_TRUE(RunUntil([] { return Runner().IsOnFoot(); }, 2));
        // Empties the track again, so that no spawned obstacle disturbs the five seconds that
        // follow.
        StopSpawners();
        Run(5);
    }
    Crash();
    EXPECT_EQ(Hud().cointinueCost->Text(), "1500");
    TapNode("YesBtn");
    EXPECT_TRUE(Hud().unSufficentCoins->IsActive());
    Run(3);
    EXPECT_FALSE(Hud().GameEndMenuParent->IsActive());
    // Left unanswered, the not-enough-gems panel ends the run when the offer's time is up.
    ASSERT_TRUE(RunUntil([] { return Hud().GameEndMenuParent->IsActive(); }, 4));
    EXPECT_FALSE(Hud().unSufficentCoins->IsActive());
    EXPECT_EQ(Game().QueryGemCount(), 0);
}

TEST_F(Ending, TheHubPaysWhatTheEndScreenShowedWhateverIsPressedAfter) {
    Game().SetGemCount(0);
    StartEmptyRun();
    Run(3);
    Crash();
    ASSERT_TRUE(RunUntil([] { return Hud().GameEndMenuParent->IsActive(); }));
    const int exp = Game().LastExpRewardsCount;
    const float distance = Hud().inGameDistance;
    Run(1.5f);
    const auto* screen = Hud().GameEndMenuParent->GetInChildren<GameEnd>();
    const int coins = std::stoi(screen->finalCoins->Text());
    EXPECT_TRUE(coins >= 60 && coins <= 239) << coins;
    EXPECT_TRUE(screen->newBestScore_Image->IsActive());

    Hud().OnButtonClick("Home");
    // A second way out is taken after the first: it must neither pay again nor put the smaller
    // payment for leaving early in its place.
    Game().Pbase->OnClickGoback();
    AwaitScene(kHubSceneName);
    Run(3);
    // The levels that the run's experience passed have paid their gifts as well.
    const int pony = Game().SelectPlayerKey();
    const int gifts = LevelGifts::Between(pony, 1, Game().QueryPlayerLevel(pony)).Gems;
    // The cast and the integer division both drop the fraction: a distance of 457.8 pays 45 gems.
    // The balance started at 0, so nothing else is in it.
    EXPECT_EQ(Game().QueryGemCount(), static_cast<int>(distance) / 10 + coins + gifts);
    EXPECT_EQ(Game().QueryPlayerExp(Game().SelectPlayerKey()), exp);
    EXPECT_EQ(GetInt("TotalCoins"), coins);
    EXPECT_EQ(GetFloat("BestDistance"), distance);
}

TEST_F(Ending, AShortRunShowsTheStoredBest) {
    Preferences::SetFloat("BestDistance", 4321.4f);
    StartEmptyRun();
    Crash();
    ASSERT_TRUE(RunUntil([] { return Hud().GameEndMenuParent->IsActive(); }));
    Run(2);
    const auto* screen = Hud().GameEndMenuParent->GetInChildren<GameEnd>();
    EXPECT_EQ(screen->bestScore->Text(), "4321");
    EXPECT_FALSE(screen->newBestScore_Image->IsActive());
    EXPECT_EQ(GetFloat("BestDistance"), 4321.4f);
}

TEST_F(Ending, LeavingEarlyPaysForTheDistanceAloneAndSellsNoContinue) {
    StartEmptyRun();
    // Setting the distance by hand gives a known reward: 1234.5 becomes 1234, and a tenth of it is
    // 123.
    Hud().inGameDistance = 1234.5f;
    TapNode("Goback");
    EXPECT_EQ(Game().LastGemRewardsCount, 123);
    EXPECT_TRUE(Game().LastExpRewardsCount >= 1 && Game().LastExpRewardsCount <= 9);
    Crash();
    EXPECT_FALSE(Hud().continueScreen->IsActive());
    AwaitScene(kHubSceneName);
    EXPECT_TRUE(Game().IsGameCompleted(PageNumber::P001));
    EXPECT_FALSE(Preferences::Has("BestDistance"));
}

TEST_F(Pausing, EscapeGoesOnWithTheRunFromEitherPause) {
    StartEmptyRun();
    const Action ways[] = {[this] { HitKey(Key::Escape); }, [this] { TapNode("Pause"); }};
    for (const Action& pause : ways) {
        pause();
        Run(1);
        const float distance = Hud().inGameDistance;
        Swipe(kSwipeLeft);
        EXPECT_EQ(Hud().inGameDistance, distance);
        EXPECT_EQ(Runner().currentLane, Lane::two);
        EXPECT_EQ(ShaderGlobals::Vector("_Offset").x, 0);
        EXPECT_TRUE(SceneNode::Find("PlayAgain") || SceneNode::Find("BtnPlayAgain"));

        HitKey(Key::Escape);
        Run(1);
        EXPECT_GT(Hud().inGameDistance, distance);
        EXPECT_GT(ShaderGlobals::Vector("_Offset").x, 0);
        EXPECT_FALSE(SceneNode::Find("PlayAgain") || SceneNode::Find("BtnPlayAgain"));
    }
}

TEST_F(Pausing, EscapeDuringASceneSwitchFreezesNeitherScene) {
    StartEmptyRun();
    LoadingScene::GotoScene("P002");
    HitKey(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "P002"; }));
    EXPECT_EQ(Time::Scale(), 1);
    // Escape comes once during the switch and once when P002 has just become current; a pause from
    // either would stop time in the new scene.
    HitKey(Key::Escape);
    AwaitScene("P002");
}

TEST_F(Pausing, TheNextRunInheritsNoPauseAndNoPower) {
    StartEmptyRun();
    Collect("JumpMode");
    HitKey(Key::Escape);
    // powerJump and doubleJump are static and outlive the scene, so the next run has to clear them
    // itself. The old run is also still paused here.
    PlayerController::doubleJump = true;
    StartEmptyRun();
    EXPECT_FALSE(PlayerController::powerJump);
    EXPECT_EQ(Clip(), "0003_Run");
    EXPECT_GT(Hud().inGameDistance, 0);
}

TEST_F(Toasts, AFinishedTaskIsAnnouncedOnce) {
    Preferences::SetInt("MissionJumpCount", 2);
    Preferences::SetInt("JumpCount", 1);
    StartEmptyRun();
    // Two jumps are missing: the first leaves the flag at 1, the second finishes the task and
    // moves it to 2, which marks it as announced.
    for (const int flag : {1, 2}) {
        Swipe(kSwipeUp);
        Run(2);
        EXPECT_EQ(GetInt("JumpCount"), flag);
    }
    EXPECT_EQ(Hud().missionCompletedText->Text(), "Jump Completed");
}

}  // namespace
}  // namespace fw
