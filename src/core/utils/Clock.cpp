/*
 * Throttles clicks by a time kept for each key in one map, and formats the calendar time as a
 * stamp.
 */
#include "core/utils/Clock.h"

#include <ctime>
#include <map>

#include "engine/scene/Time.h"

namespace fw::ToolUtils {

bool CanClick(std::string_view key, float t) {
    static std::map<std::string, double> s_canClickLastTimeMap;
    const double now = Time::Real();
    const auto [last, isFirst] = s_canClickLastTimeMap.emplace(key, now);
    // A refused click leaves the stored time alone: with `t` 0.5 and a click at 10.0, one at 10.4
    // is refused and one at 10.6 passes.
    if (!isFirst && now - last->second <= t) return false;
    last->second = now;
    return true;
}

bool CanClick(float t) {
    return CanClick("_default_", t);
}

std::string GetSystemYMDHMS() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Calendar());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    return {stamp, std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local)};
}

}  // namespace fw::ToolUtils
