#include "core/utils/FastMath.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace fw::ToolUtils {
namespace {

constexpr int kFullTurn = 360;

std::array<float, kFullTurn> MakeSines() {
    std::array<float, kFullTurn> sines{};
    for (int degrees = 0; degrees < kFullTurn; ++degrees) {
        sines[degrees] =
            static_cast<float>(std::round(std::sin(degrees * std::numbers::pi / 180) * 1e5) / 1e5);
    }
    return sines;
}

}  // namespace

float HighPerformanceSin(float angle) {
    static const std::array<float, kFullTurn> s_sin_values = MakeSines();
    // An angle too large for an int, or not a number, must not index the table.
    if (!(std::abs(angle) < 1e9f)) angle = std::isfinite(angle) ? std::fmod(angle, 360.0f) : 0;
    const int degrees = static_cast<int>(angle) % kFullTurn;
    return degrees >= 0 ? s_sin_values[degrees] : -s_sin_values[-degrees];
}

float HighPerformanceCos(float angle) {
    return HighPerformanceSin(angle + 90);
}

float Sqrt(float number) {
    if (number == 0) return 0;
    // Halving the exponent's bits guesses the inverse root; one Newton step refines the guess.
    constexpr std::uint32_t kGuessBias = 0x5F375A86;
    const float inverse = std::bit_cast<float>(kGuessBias - (std::bit_cast<std::uint32_t>(number) >> 1));
    return (number * -0.5f * inverse * inverse + 1.5f) * inverse * number;
}

}  // namespace fw::ToolUtils
