#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fw {

/// For gems and experience: a sum that an int cannot hold stops at the largest or smallest one.
constexpr int SaturatedSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

/// The absolute value, which for the smallest int stops at the largest.
constexpr int SaturatedMagnitude(int value) {
    return value < 0 ? SaturatedSum(0, -std::int64_t{value}) : value;
}

}  // namespace fw
