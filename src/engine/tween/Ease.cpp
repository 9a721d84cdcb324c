/*
 * Only the "in" curve of each family is written out; Evaluate picks the family and form from the
 * enum's order, so new entries have to come in threes that match the table.
 */
#include "engine/tween/Ease.h"

#include <array>

#include "engine/math/Math.h"

namespace fw {
namespace {

float OutBounce(float t) {
    // A parabola that touches `floor` at center / 2.75 and meets its neighbours at 1: 7.5625 is
    // 2.75 squared, so the second hop starts at 0.25 + 0.75.
    const auto hop = [t](float center, float floor) {
        return 7.5625f * (t - center / 2.75f) * (t - center / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

/// The "in" form of each family, in the order of Ease; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 7> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kTau / kElasticPeriod); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are cut off here because some curves miss them: the exponential one gives 2^-10 at
    // 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // InOutCubic is 9, so index 8 gives family 2 and form 2.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace fw
