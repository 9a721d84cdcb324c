#pragma once

#include <utility>

namespace fw {

/// Gems that the player has earned and that are still on their way to the balance. They are credited
/// exactly once: by Pay, or else when this object ends (with its scene, say).
class PendingGems {
public:
    /// The sign of `count` is ignored.
    explicit PendingGems(int count) : mCount(count) {}
    ~PendingGems();
    PendingGems(const PendingGems&) = delete;
    PendingGems& operator=(const PendingGems&) = delete;

    /// Through the info box, which shows the gain, or directly where there is none.
    void Pay();
    /// Hands the gems on: paying them is now the caller's duty.
    [[nodiscard]] int Take() { return std::exchange(mCount, 0); }

private:
    int mCount;
};

}  // namespace fw
