#pragma once

#include <array>

namespace fw::playtest {

/// Looks, between a monkey's deeds, for what must never happen however a child plays.
class Watch {
public:
    Watch();

    /// Throws Failure for a balance that went below zero, and for a state that has lasted so long that no
    /// touch seems to end it.
    void Look();

private:
    /// For each balance, zero or the debt that a damaged save began with.
    std::array<int, 2> mLeastBalance;
    /// For each state that has to pass, the real time at which it last did not hold.
    std::array<double, 4> mLastFree;
};

}  // namespace fw::playtest
