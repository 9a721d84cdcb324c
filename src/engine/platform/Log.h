#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace fw::Log {

enum class Level { Info, Warning, Error };

/// Writes one line to standard error and to the observers. Safe on any thread.
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports a fault of the program itself and stops it.
[[noreturn]] void Fatal(std::string_view line);

/// Lines below this level still reach the observers but are not printed.
void SetPrintedLevel(Level level);

/// Sees every line that is written while it lives.
class Observer {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Observer(Callback callback);
    ~Observer();
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

private:
    Callback mCallback;
};

}  // namespace fw::Log
