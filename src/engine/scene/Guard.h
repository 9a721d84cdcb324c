#pragma once

#include <exception>
#include <string_view>

#include "engine/platform/Log.h"

namespace fw {

inline constexpr std::string_view kUnhandledError = "Unhandled error: ";

/// Runs a hook or a callback of the game. What it throws is logged and ends that call alone.
template <class Body>
void Guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Log::Error("{}{}", kUnhandledError, error.what());
    }
}

}  // namespace fw
