// Cooldowns and the timer of the flying pickups.

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "core/progress/GameManager.h"
#include "core/progress/UserData.h"
#include "engine/platform/Strings.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

std::string CooldownKey(std::string_view key) {
    return fmt::format("{}_Opened_Time", key);
}

/// Year, month, day, hour, minute and second in local time, joined by "-".
std::string FormatLocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{}-{}-{}-{}-{}-{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

/// Nothing unless the text names a time that exists.
std::optional<std::time_t> ParseLocalTime(std::string_view text) {
    std::vector<int> parts;
    for (const std::string_view piece : Strings::Split(text, '-')) {
        const auto number = Strings::Parse<int>(piece);
        if (!number || *number > 9999) return std::nullopt;
        parts.push_back(*number);
    }
    if (parts.size() != 6) return std::nullopt;

    std::tm local{.tm_sec = parts[5],
                  .tm_min = parts[4],
                  .tm_hour = parts[3],
                  .tm_mday = parts[2],
                  .tm_mon = parts[1] - 1,
                  .tm_year = parts[0] - 1900,
                  .tm_isdst = -1};
    const std::time_t time = std::mktime(&local);
    // mktime carries a 13th month or a 61st second over instead of refusing it.
    const std::vector<int> carried = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                      local.tm_hour,        local.tm_min,     local.tm_sec};
    if (carried != parts) return std::nullopt;
    return time;
}

}  // namespace

int GameManager::QueryCD(std::string_view key, int maxcd) {
    const auto end = ParseLocalTime(UserData::Instance().GetValue(CooldownKey(key)).RealValue());
    if (!end) return 0;
    // Rounding the present up drops the fraction of a second from what is left.
    const auto now = std::chrono::ceil<std::chrono::seconds>(Time::Calendar().time_since_epoch());
    const std::int64_t left = *end - now.count();
    if (left <= maxcd) return static_cast<int>(std::max<std::int64_t>(left, 0));
    ResetCD(key, maxcd, -1);
    return maxcd;
}

void GameManager::ResetCD(std::string_view key, int maxcd, int cd) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Calendar());
    UserData::Instance().SetValue(CooldownKey(key), FormatLocalTime(now + (cd == -1 ? maxcd : cd)));
}

void GameManager::Update(float elapse) {
    if (TriggerCount >= s_max_trigger_count) return;
    mTriggerElapseTime += elapse;
    if (mTriggerElapseTime <= s_max_generate_interval) return;
    OnCreateNewTrigger.Raise();
    mTriggerElapseTime = 0;
    ++TriggerCount;
}

}  // namespace fw
