/*
 * A 64-bit generator and the draws made from it. Every draw advances the same state through Next,
 * once or twice, so adding or reordering calls changes all later results of that stream. The
 * shared source starts from seed 1 until it is reseeded.
 */
#include "engine/math/Random.h"

#include "engine/math/Math.h"

namespace fw {

std::uint32_t RandomStream::Next() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t z = mState += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

int RandomStream::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Scales 32 random bits to the span: a span of 6 and Next() = 0x80000000 give 3. The span is
    // 64-bit because high - low can overflow an int.
    const auto step = static_cast<std::int64_t>(static_cast<std::uint64_t>(std::abs(span)) * Next() >> 32);
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomStream::Range(float low, float high) {
    return Mix(low, high, Value());
}

Vector3 RandomStream::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Value() * kTau;
    // An even spread of y gives an even spread over the sphere's area, so the points do not crowd
    // at the poles.
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Value() * kTau;
    // Area grows with the square of the radius; without the root the points would bunch at the
    // centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomStream& Random::Source() {
    static RandomStream source(1);
    return source;
}

}  // namespace fw
