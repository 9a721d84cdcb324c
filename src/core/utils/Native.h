#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the game hands to the system it runs on.
namespace fw::ToolUtils {

/// Opens an http or https link in the browser. An empty link opens nothing.
void OpenURL(std::string_view url);

using OnActionCallbackDelegate = std::function<void(int callbackTag, const std::string& callbackValue)>;

// The game shows no system message boxes: these do nothing, and the callback is neither called nor kept. The
// forms with one text take "title|message".

inline void ShowMessageBox(std::string_view /*titleAndMessage*/) {}
inline void ShowMessageBox(std::string_view /*title*/, std::string_view /*message*/) {}
inline void ShowMessageBoxYesNo(std::string_view /*titleAndMessage*/, int /*callbackTag*/,
                                const OnActionCallbackDelegate& /*callback*/) {}
inline void ShowMessageBoxYesNo(std::string_view /*title*/, std::string_view /*message*/, int /*callbackTag*/,
                                const OnActionCallbackDelegate& /*callback*/) {}

/// A zero-terminated copy for native code, to be freed with ReleaseAnsi.
[[nodiscard]] char* CreateAnsi(std::string_view text);
void ReleaseAnsi(char* text);
/// Empty for null.
std::string AnsiToStr(const char* text);

}  // namespace fw::ToolUtils
