/*
 * Sends a line to standard error and then to the registered observers, under one lock, so that
 * lines from several threads stay whole and in the same order for both. An Observer registers the
 * address of its own callback when built and removes it when destroyed, under that lock too.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace fw::Log {
namespace {

struct State {
    State() { Printer.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    // Recursive, as an observer that writes a line itself enters Write again on the same thread.
    std::recursive_mutex Mutex;
    // The sink is the single-threaded kind and relies on Mutex for its protection.
    spdlog::logger Printer{"log", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const Observer::Callback*> Observers;
};

State& TheLog() {
    static State& state = *new State;  // Never destroyed: destructors of statics may still log.
    return state;
}

spdlog::level::level_enum Translate(Level level) {
    return level == Level::Info      ? spdlog::level::info
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& log = TheLog();
    const std::lock_guard lock(log.Mutex);
    log.Printer.log(Translate(level), spdlog::string_view_t(line.data(), line.size()));
    for (const Observer::Callback* observer : log.Observers) (*observer)(level, line);
}

void Fatal(std::string_view line) {
    Write(Level::Error, line);
    std::abort();
}

void SetPrintedLevel(Level level) {
    TheLog().Printer.set_level(Translate(level));
}

Observer::Observer(Callback callback) : mCallback(std::move(callback)) {
    const std::lock_guard lock(TheLog().Mutex);
    TheLog().Observers.push_back(&mCallback);
}

// Waits for a Write on another thread to end, so that no destroyed callback is called.
Observer::~Observer() {
    const std::lock_guard lock(TheLog().Mutex);
    std::erase(TheLog().Observers, &mCallback);
}

}  // namespace fw::Log
