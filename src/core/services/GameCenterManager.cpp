/*
 * Signs the player in to the leaderboard service and passes on scores, achievement progress and
 * requests to open its screens. Start begins the sign-in, and success sets off three loads:
 * friends, achievements and their descriptions. The public methods ask the service on each call
 * whether the player is signed in, so no such state is kept here. Answers to the loads and reports
 * end in the log and change nothing in the game.
 */
#include "core/services/GameCenterManager.h"

#include "core/basics/DataValue.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"

namespace fw {
namespace {

Leaderboards& Service() {
    // Looked up anew on each call and not stored. The current services must have a leaderboard, as
    // the pointer is followed without a test.
    return *Services::Current().Scores;
}

void LogAnswer(std::string_view name, bool success) {
    Log::Info("*** {}: success = {}", name, DataValue(success).RealValue());
}

void LogEach(std::string_view kind, const std::vector<std::string>& records) {
    for (const std::string& record : records) Log::Info("* {} = {}", kind, record);
}

}  // namespace

void GameCenterManager::Start() {
    Service().SignIn(HandleAuthenticated);
}

void GameCenterManager::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    if (Service().User().IsSignedIn) Service().ReportScore(leaderboardId, score, HandleScoreReported);
}

void GameCenterManager::ReportProgress(const std::string& achievementId, double progress) {
    if (Service().User().IsSignedIn)
        Service().ReportProgress(achievementId, progress, HandleProgressReported);
}

void GameCenterManager::ShowLeaderboard() {
    if (Service().User().IsSignedIn) Service().ShowScores();
    // Logged whether or not the player is signed in, so this line is no proof that the screen has
    // opened.
    Log::Info("Show GameCenter");
}

void GameCenterManager::ShowAchievements() {
    if (Service().User().IsSignedIn) Service().ShowAchievements();
}

void GameCenterManager::HandleAuthenticated(bool success) {
    LogAnswer("HandleAuthenticated", success);
    // A failed sign-in ends here: no data is loaded, and nothing in this class tries again, since
    // SignIn is called from Start alone.
    if (!success) return;
    const LocalUser& user = Service().User();
    Log::Info("UserName:{}\nUser ID:{} \nIsUnderage: {}", user.Name, user.Id,
              DataValue(user.IsUnderage).RealValue());
    Service().LoadFriends(HandleFriendsLoaded);
    Service().LoadAchievements(HandleAchievementsLoaded);
    Service().LoadAchievementDescriptions(HandleAchievementDescriptionsLoaded);
}

void GameCenterManager::HandleFriendsLoaded(bool success) {
    LogAnswer("HandleFriendsLoaded", success);
    // The answer carries no names, so they are read from the user. This runs after a failure too
    // and lists whatever the user holds then.
    LogEach("friend", Service().User().Friends);
}

void GameCenterManager::HandleAchievementsLoaded(const std::vector<std::string>& achievements) {
    Log::Info("* HandleAchievementsLoaded");
    LogEach("achievement", achievements);
}

void GameCenterManager::HandleAchievementDescriptionsLoaded(const std::vector<std::string>& descriptions) {
    Log::Info("*** HandleAchievementDescriptionsLoaded");
    LogEach("achievementDescription", descriptions);
}

void GameCenterManager::HandleProgressReported(bool success) {
    LogAnswer("HandleProgressReported", success);
}

void GameCenterManager::HandleScoreReported(bool success) {
    LogAnswer("HandleScoreReported", success);
}

}  // namespace fw
