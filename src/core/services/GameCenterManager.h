#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/basics/EngineSingleton.h"

namespace fw {

/// The ids of the leaderboards.
namespace GAME_CENTER {
inline constexpr const char* MAX_DISTANCE = "MaxDistance";
inline constexpr const char* COIN = "Coin";
}  // namespace GAME_CENTER

/// The bridge to the leaderboard service, on the node that lasts the whole run. It signs the player in once,
/// at its start. Until that has succeeded reports are dropped and no screen opens.
class GameCenterManager : public EngineSingleton<GameCenterManager> {
public:
    void ReportScore(const std::string& leaderboardId, std::int64_t score);
    void ReportProgress(const std::string& achievementId, double progress);
    void ShowLeaderboard();
    void ShowAchievements();

protected:
    void Start() override;

private:
    // Static, so that an answer may safely outlive the component.

    static void HandleAuthenticated(bool success);
    static void HandleFriendsLoaded(bool success);
    static void HandleAchievementsLoaded(const std::vector<std::string>& achievements);
    static void HandleAchievementDescriptionsLoaded(const std::vector<std::string>& descriptions);
    static void HandleProgressReported(bool success);
    static void HandleScoreReported(bool success);
};

}  // namespace fw
