// The selected pony, and each pony's experience and level.

#include "core/progress/GameManager.h"
#include "core/progress/Sums.h"
#include "engine/storage/Preferences.h"
#include "tables/PlayerLevelTemplate.h"
#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

constexpr int kFirstPony = 1001;
constexpr int kFirstLevel = 1;

}  // namespace

int GameManager::GetSelectPlayerKey() const {
    const int saved = Preferences::GetInt(s_datakey_select_player_key, kFirstPony);
    // A saved key without a row in the table gives the first pony instead, and the stored value
    // stays as it is.
    return PlayerTemplate::Tem(saved) ? saved : kFirstPony;
}

void GameManager::SaveSelectPlayerKey(int playerKey) {
    SaveInt(s_datakey_select_player_key, playerKey);
}

std::string GameManager::ConnectPlayerExpKey(int playerKey) {
    return fmt::format("EXP_PLAYER_{}", playerKey);
}

std::string GameManager::ConnectPlayerLevelKey(int playerKey) {
    return fmt::format("LEVEL_PLAYER_{}", playerKey);
}

int GameManager::QueryPlayerExp(int playerKey) const {
    return Preferences::GetInt(ConnectPlayerExpKey(playerKey));
}

void GameManager::SetPlayerExp(int playerKey, int exp) {
    // A gift of 0 leaves the gem balance untouched.
    SetPlayerExp(playerKey, exp, 0);
}

void GameManager::SetPlayerExp(int playerKey, int exp, int giftGems) {
    // One save for all, so that a kill cannot part the level from its experience or its gift.
    Preferences::SetInt(ConnectPlayerLevelKey(playerKey), CalcLevelByExp(playerKey, exp));
    Preferences::SetInt(ConnectPlayerExpKey(playerKey), exp);
    if (giftGems != 0) PutGemCount(SaturatedSum(QueryGemCount(), giftGems));
    Preferences::Save();
}

int GameManager::AddPlayerExp(int playerKey, int addExp) {
    // The sum stops at the limits of int: 2147483000 plus 1000 gives 2147483647 instead of
    // wrapping to a negative number.
    const int exp = SaturatedSum(QueryPlayerExp(playerKey), addExp);
    SetPlayerExp(playerKey, exp);
    return exp;
}

int GameManager::CalcLevelByExp(int playerKey, int exp) const {
    // MaxExp plays no part: the curve has gaps, in which a pony keeps the level it has.
    int level = kFirstLevel;
    // The last row whose MinExp is reached wins, so the rows must come in rising order of MinExp.
    // If they start at 0, 100 and 300, then 150 points pass the first two and give the level of
    // the second. A pony without rows stays at level 1.
    for (const PlayerLevelTemplate* row : PlayerLevelTemplate::Lis(playerKey)) {
        if (exp >= row->MinExp) level = row->Level();
    }
    return level;
}

int GameManager::QueryPlayerLevel(int playerKey) const {
    const int saved = Preferences::GetInt(ConnectPlayerLevelKey(playerKey), kFirstLevel);
    // The saved level counts only if the table has a row for it; otherwise the level is worked out
    // from the experience, without being stored.
    return PlayerLevelTemplate::Tem(playerKey, saved) ? saved
                                                      : CalcLevelByExp(playerKey, QueryPlayerExp(playerKey));
}

int GameManager::QueryPlayerMaxLevel(int playerKey) const {
    const auto levels = PlayerLevelTemplate::Lis(playerKey);
    // Takes the last row for the highest level, so this too relies on the order of the table.
    return levels.empty() ? kFirstLevel : levels.back()->Level();
}

bool GameManager::IsPlayerMaxLevel(int playerKey) const {
    return QueryPlayerLevel(playerKey) == QueryPlayerMaxLevel(playerKey);
}

float GameManager::CalcCurrentLevelSchedule(int playerKey) const {
    // Also covers a pony without level rows: its level and its maximum are both 1, and there would
    // be no template to read below.
    if (IsPlayerMaxLevel(playerKey)) return 1;
    const PlayerLevelTemplate* level = GetLevelTemplate(playerKey);
    const int gained = SaturatedSum(QueryPlayerExp(playerKey), -level->MinExp);
    // In a gap of the curve the experience can lie beyond MaxExp, hence the cap. For a level from
    // 100 to 300, 150 points give 50 / 200 = 0.25, while 320 would give 1.1 and are cut to 1.
    return std::min(static_cast<float>(gained) / static_cast<float>(level->MaxExp - level->MinExp), 1.0f);
}

const PlayerLevelTemplate* GameManager::GetLevelTemplate(int playerKey) const {
    return PlayerLevelTemplate::Tem(playerKey, QueryPlayerLevel(playerKey));
}

}  // namespace fw
