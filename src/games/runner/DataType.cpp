/*
 * Changes and reads the runner's saved numbers, holding them within usable bounds.
 */
#include "games/runner/DataType.h"

#include <algorithm>

#include "core/progress/Sums.h"
#include "engine/storage/Preferences.h"

namespace fw::DataType {

// A sum beyond the range of int stops at its limit instead of wrapping round.
void Add(std::string_view key, int amount) {
    Preferences::SetInt(key, SaturatedSum(Preferences::GetInt(key), amount));
}

// A saved 0 gives 1, and 250 gives 100.
int BaseMultiplier() {
    constexpr int kMost = 100;
    return std::clamp(Preferences::GetInt(MultiplierCount_Ingame, 1), 1, kMost);
}

// NaN fails both comparisons and so reads as 0 too.
float SavedBestDistance() {
    constexpr float kBeyondBelief = 1e9f;
    const float distance = Preferences::GetFloat(BestDistance);
    return distance > 0 && distance < kBeyondBelief ? distance : 0;
}

}  // namespace fw::DataType
