/*
 * Checks how the player's progress is kept: dresses, gems, experience, opened games, cooldowns,
 * texts and pickups. Values are set through the manager and read raw from the preferences, or
 * written there raw and read through the manager, which covers both the saved form and the
 * handling of damaged data. Much of the state belongs to the selected player, so changing the
 * player changes the answers. The calendar test pins the clock and the time zone itself.
 */
#include "core/progress/GameManager.h"

#include <climits>

#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "tables/PlayerLevelTemplate.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

using namespace std::chrono_literals;

class GameManagerTest : public EngineTest {
protected:
    GameManager& mGame = GameManager::Instance();
};

TEST_F(GameManagerTest, ProgressIsSavedAtOnceUnderItsLastingKeys) {
    // -1 means that nothing has been chosen; a dress counts as new until it is marked otherwise.
    EXPECT_EQ(mGame.QueryDress(1002, LocationDressUp::Hat), -1);
    EXPECT_TRUE(mGame.IsNewDress("1010"));
    mGame.SetSelectPlayerKey(1002);
    mGame.SetGemCount(3);
    // The count may go below zero: 3 - 5 = -2, and it is stored like that.
    EXPECT_EQ(mGame.MinusGemCount(5), -2);
    mGame.SetDress(1002, LocationDressUp::Hat, 7003);
    mGame.SetDressHueIndex(1002, 7003, 4);
    mGame.SetIsNewDress("1010", false);
    mGame.SetIsNewBuildUnit("4010", false);
    mGame.SetGameGuide(GameGuide::Last);
    mGame.CompleteGame(PageNumber::P002);
    mGame.SetPlayerExp(1002, 35);
    // No test code saves anything before this, so what is found below was stored by the setters
    // themselves.
    RestartAfterAKill();

    const std::pair<const char*, int> saved[] = {{"[select_player_key]", 1002},
                                                 {"[-GEM_COUNT-]", -2},
                                                 {"[Player1002_DressHat]", 7003},
                                                 {"[Player1002_Dress7003_HUE_INDEX]", 4},
                                                 {"IsNewDress_1010", 0},
                                                 {"IsNewBuild_4010", 0},
                                                 {"[Guide]", 5},
                                                 {"EXP_PLAYER_1002", 35},
                                                 {"LEVEL_PLAYER_1002", 3}};
    // INT_MIN is not among the expected values, so a missing key cannot pass for a saved one.
    for (const auto& [key, value] : saved) EXPECT_EQ(Preferences::GetInt(key, INT_MIN), value) << key;
    EXPECT_EQ(Preferences::GetString("1002P002_game_completed"), "True");
    EXPECT_FALSE(mGame.IsNewDress("1010"));
    EXPECT_EQ(mGame.QueryPlayerLevel(1001), 1);
}

TEST_F(GameManagerTest, TheLevelHoldsThroughTheGapsOfTheCurve) {
    const struct {
        int Exp;
        int Level;
        float Progress;
    } cases[] = {{-5, 1, -0.5f}, {0, 1, 0},     {10, 2, 0},    {25, 2, 0.75f},
                 {780, 12, 1},   {800, 12, 1},  {999, 12, 1},  {1000, 13, 0},
                 {2050, 16, 1},  {2100, 17, 0}, {2800, 20, 1}, {INT_MAX, 20, 1}};
    for (const auto& [exp, level, progress] : cases) {
        mGame.SetPlayerExp(1001, exp);
        EXPECT_EQ(mGame.QueryPlayerLevel(1001), level) << exp;
        EXPECT_EQ(mGame.IsPlayerMaxLevel(1001), level == 20) << exp;
        EXPECT_FLOAT_EQ(mGame.CalcCurrentLevelSchedule(1001), progress) << exp;
    }
    // A player without a curve is at level 1, whatever the experience.
    EXPECT_EQ(mGame.CalcLevelByExp(42, 500), 1);
}

TEST_F(GameManagerTest, SumsStopAtTheLimits) {
    mGame.SetGemCount(INT_MAX - 1);
    EXPECT_EQ(mGame.AddGemCount(100), INT_MAX);
    // -INT_MIN does not fit an int, so the amount cannot simply be negated and added. The result
    // has to stop at INT_MAX instead of wrapping round.
    EXPECT_EQ(mGame.MinusGemCount(INT_MIN), INT_MAX);
    mGame.SetGemCount(INT_MIN + 1);
    EXPECT_EQ(mGame.MinusGemCount(100), INT_MIN);
    mGame.SetPlayerExp(1001, INT_MAX - 1);
    EXPECT_EQ(mGame.AddPlayerExp(1001, 10), INT_MAX);
}

TEST_F(GameManagerTest, DamagedValuesReadAsSomethingPlayable) {
    Preferences::SetInt("[select_player_key]", 1009);
    Preferences::SetString("[-GEM_COUNT-]", "many");
    Preferences::SetString("1001P001_game_completed", "yes");
    // Does not agree with the 20 points below. The answers follow the points: level 2, and (20 -
    // 10) / 20 = 0.5 of the way.
    Preferences::SetInt("LEVEL_PLAYER_1001", 99);
    Preferences::SetInt("EXP_PLAYER_1001", 20);

    EXPECT_EQ(mGame.SelectPlayerKey(), 1001);
    EXPECT_EQ(mGame.QueryGemCount(), 0);
    EXPECT_FALSE(mGame.IsGameOpened("P002"));
    EXPECT_EQ(mGame.GetLevelTemplate(1001)->key, "1001:2");
    EXPECT_EQ(mGame.CalcCurrentLevelSchedule(1001), 0.5f);
    EXPECT_EQ(mGame.QuerySceneName(), "");
    // Each text is broken in its own way: no numbers, too few parts, month 13, 30 February, a
    // negative second and a year out of range. The dates lie far in the future, so accepting one
    // would give a cooldown above 0.
    for (const char* end : {"soon", "2999-1-1", "2999-13-1-0-0-0", "2999-2-30-0-0-0", "2999-1-1-0-0--1",
                            "2147483647-1-1-0-0-0"}) {
        Preferences::SetString("Fly_Opened_Time", end);
        EXPECT_EQ(mGame.QueryCD("Fly", 1000), 0) << end;
    }
}

TEST_F(GameManagerTest, AFirstCompletionOpensTheNextGameForThatPonyAlone) {
    EXPECT_EQ(mGame.GetLastOpenedGame(), "P001");
    EXPECT_FALSE(mGame.IsGameOpened("P009"));
    mGame.CompleteGame(PageNumber::P001);
    EXPECT_EQ(mGame.mLastOpenedGames, std::vector{PageNumber::P002});
    EXPECT_TRUE(mGame.IsLastOpenedGame("P002"));
    EXPECT_EQ(mGame.GetLastOpenedGame(), "P002");

    mGame.CompleteGame(PageNumber::P001);
    // A repeated completion opens nothing new and also clears the list left by the first one.
    EXPECT_FALSE(mGame.HasLastOpenedGame());
    mGame.SetSelectPlayerKey(1005);
    EXPECT_FALSE(mGame.IsGameOpened("P002"));
}

TEST_F(GameManagerTest, ACooldownFollowsTheLocalCalendar) {
    // In POSIX the sign is reversed: "EAST-8" is eight hours ahead of UTC.
    setenv("TZ", "EAST-8", 1);
    tzset();
    // 15:50:00.5 UTC is 23:50:00.5 on the local clock. Another 1000 s, or 16 min 40 s, end at
    // 00:06:40 in the new year, so the stored text must change day, month and year.
    const auto start = std::chrono::sys_days(2024y / 12 / 31) + 15h + 50min + 500ms;
    Time::PinCalendar(start);
    EXPECT_EQ(mGame.QueryCD("Fly", 1000), 0);
    // -1 leaves the length at the given 1000 s; the 30 passed further down replaces it.
    mGame.ResetCD("Fly", 1000, -1);
    EXPECT_EQ(Preferences::GetString("Fly_Opened_Time"), "2025-1-1-0-6-40");
    // The stored end has no fractions, so 999.5 s remain and are cut to 999.
    EXPECT_EQ(mGame.QueryCD("Fly", 1000), 999);
    Time::PinCalendar(start + 1h);
    EXPECT_EQ(mGame.QueryCD("Fly", 1000), 0);

    // A clock that is set back costs one cooldown, not the whole difference.
    Time::PinCalendar(start - 24h);
    EXPECT_EQ(mGame.QueryCD("Fly", 1000), 1000);
    Time::PinCalendar(start - 24h + 600s);
    // The query before this one also stored a new end, counted from the clock as set back. After
    // 600 s, 399.5 s are left, cut to 399. Without the new end the answer would still be 1000.
    EXPECT_EQ(mGame.QueryCD("Fly", 1000), 399);

    mGame.ResetCD("Fly", 1000, 30);
    EXPECT_EQ(mGame.QueryCD("Fly", 1000), 29);
}

TEST_F(GameManagerTest, TextsComeInTheGamesLanguage) {
    EXPECT_EQ(mGame.GetString(1001), "Swipe to Move");
    // Takes effect with the next lookup; nothing has to be loaded again.
    mGame.mGameLanguage = GAME_LANGUAGE::CHINESE;
    EXPECT_EQ(mGame.GetString("1040"), "金币");
    // These three give empty text, but only the unknown 1044 is worth a log line. 0 and the empty
    // key pass silently.
    EXPECT_EQ(mGame.GetString(0) + mGame.GetString("") + mGame.GetString(1044), "");
    EXPECT_EQ(mLog.Count("找不到语言ID："), 1);
    EXPECT_TRUE(mLog.Contains("找不到语言ID：1044"));
}

TEST_F(GameManagerTest, APickupIsDueAtEverySecondTickUntilThereAreSix) {
    int tick = 0;
    std::vector<int> due;
    mGame.OnCreateNewTrigger.Add(nullptr, [&] { due.push_back(tick); });
    for (tick = 1; tick <= 30; ++tick) {
        // Six pickups are out by tick 12, so nothing falls due until one is taken away here. The
        // seventh follows at tick 22.
        if (tick == 21) --mGame.TriggerCount;
        mGame.Update(1);
    }
    EXPECT_EQ(due, (std::vector{2, 4, 6, 8, 10, 12, 22}));
}

}  // namespace
}  // namespace fw
