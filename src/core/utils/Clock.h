#pragma once

#include <string>
#include <string_view>

namespace fw::ToolUtils {

/// True when more than `t` real seconds have passed since the last click of that key that went ahead.
bool CanClick(std::string_view key, float t);
bool CanClick(float t);

/// The local date and time as yyyyMMddHHmmss.
std::string GetSystemYMDHMS();

}  // namespace fw::ToolUtils
