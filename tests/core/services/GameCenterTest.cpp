/*
 * Checks what GameCenterManager sends to a leaderboard service and what it logs about the answers.
 * The scripted service holds back the sign-in answer until the test gives it, but answers the
 * lists of friends and achievements at once. Calls records what reached the service, in order. The
 * service must be in place before the first Step, in which the manager asks to sign in.
 */
#include <gmock/gmock.h>

#include "core/services/GameCenterManager.h"
#include "engine/platform/Services.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

struct ScriptedLeaderboards : Leaderboards {
    const LocalUser& User() const override { return Player; }
    void SignIn(Answer answer) override { AnswerSignIn = answer; }
    void LoadFriends(Answer answer) override { answer(true); }
    void LoadAchievements(Records answer) override { answer({"first"}); }
    void LoadAchievementDescriptions(Records answer) override { answer({}); }
    // The answer is dropped, so no "HandleScoreReported" line turns up in the tests that use this
    // service.
    void ReportScore(const std::string& id, std::int64_t score, Answer) override {
        Calls += fmt::format("{}={} ", id, score);
    }
    void ReportProgress(const std::string& id, double progress, Answer) override {
        Calls += fmt::format("{}={} ", id, progress);
    }
    void ShowScores() override { Calls += "scores "; }
    void ShowAchievements() override { Calls += "achievements "; }

    LocalUser Player{.Name = "Ada", .Id = "7", .Friends = {"Bo", "Cy"}};
    Answer AnswerSignIn;
    std::string Calls;
};

class GameCenterTest : public EngineTest {
protected:
    void UseEverything() {
        // Five billion does not fit into 32 bits, so a score cut short on its way would show in
        // Calls.
        mBridge->ReportScore(GAME_CENTER::COIN, 5'000'000'000);
        mBridge->ReportProgress("builder", 0.5);
        mBridge->ShowLeaderboard();
        mBridge->ShowAchievements();
    }

    GameCenterManager* mBridge = SceneNode::Create()->Add<GameCenterManager>();
};

TEST_F(GameCenterTest, OfflineThePlayerSignsInAndReportsAreNotCalledDelivered) {
    Step(3);
    EXPECT_TRUE(mLog.Contains("*** HandleAuthenticated: success = True"));
    UseEverything();
    Step();
    // Offline, signing in succeeds but a report has gone nowhere, so it must not be logged as a
    // success.
    EXPECT_TRUE(mLog.Contains("*** HandleScoreReported: success = False"));
}

TEST_F(GameCenterTest, NothingReachesTheServiceUntilThePlayerIsSignedIn) {
    const auto service = MakeRef<ScriptedLeaderboards>();
    Services::Current().Scores = service;
    Step();
    std::vector<std::string> lines;
    const Log::Observer observer([&](Log::Level, std::string_view line) { lines.emplace_back(line); });

    service->AnswerSignIn(false);
    UseEverything();
    EXPECT_EQ(service->Calls, "");
    // Of the four calls in UseEverything just one leaves a line, and none gets through to the
    // service.
    EXPECT_THAT(lines, testing::ElementsAre("*** HandleAuthenticated: success = False", "Show GameCenter"));

    lines.clear();
    // The flag has to be set before the answer, because the manager can look at User() while it
    // handles the answer.
    service->Player.IsSignedIn = true;
    service->AnswerSignIn(true);
    // The whole chain runs inside AnswerSignIn without a Step, so the order of the lines is the
    // order of the manager's requests.
    EXPECT_THAT(lines,
                testing::ElementsAre("*** HandleAuthenticated: success = True",
                                     "UserName:Ada\nUser ID:7 \nIsUnderage: False",
                                     "*** HandleFriendsLoaded: success = True", "* friend = Bo",
                                     "* friend = Cy", "* HandleAchievementsLoaded", "* achievement = first",
                                     "*** HandleAchievementDescriptionsLoaded"));
    UseEverything();
    EXPECT_EQ(service->Calls, "Coin=5000000000 builder=0.5 scores achievements ");
}

}  // namespace
}  // namespace fw
