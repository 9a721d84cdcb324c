#pragma once

#include <cstdint>

#include "engine/math/Vectors.h"

namespace fw {

/// A repeatable stream of chance that gives the same numbers on every machine. Recipes make their own,
/// so that building an asset never changes the course of a game.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : mState(seed) {}

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    /// In [low, high); `low` when the two are equal.
    int Range(int low, int high);
    float Range(float low, float high);
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();

private:
    std::uint64_t mState;
};

/// The one source of chance for the rules.
namespace Random {

RandomStream& Source();
inline void Seed(std::uint64_t seed) {
    Source() = RandomStream(seed);
}
inline float Value() {
    return Source().Value();
}
inline int Range(int low, int high) {
    return Source().Range(low, high);
}
inline float Range(float low, float high) {
    return Source().Range(low, high);
}

}  // namespace Random
}  // namespace fw
