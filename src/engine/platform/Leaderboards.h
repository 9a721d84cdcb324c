#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fw {

struct LocalUser {
    bool IsSignedIn = false;
    std::string Name;
    std::string Id;
    bool IsUnderage = false;
    /// Filled by LoadFriends.
    std::vector<std::string> Friends;
};

/// A service for scores and achievements. Answers come on the main thread, and records in the service's own
/// text form.
class Leaderboards {
public:
    using Answer = std::function<void(bool success)>;
    using Records = std::function<void(const std::vector<std::string>&)>;

    virtual ~Leaderboards() = default;

    virtual const LocalUser& User() const = 0;
    virtual void SignIn(Answer answer) = 0;

    virtual void LoadFriends(Answer answer) = 0;
    virtual void LoadAchievements(Records answer) = 0;
    virtual void LoadAchievementDescriptions(Records answer) = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Answer answer) = 0;

    virtual void ShowScores() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace fw
