#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

namespace fw::content::pony {

inline constexpr int kPonyCount = 8;

/// What one pony has whatever it wears.
struct Breed {
    /// From 1; the pony's key is 1000 more.
    int Number = 1;
    Color Coat;
    Color Muzzle;
    Color Marks;
    Color Hooves;
    Color EarTips;
    std::array<Color, 3> Hair;
    /// The side that the mane falls to: 1 or -1.
    float Parting = 1;
    /// The distance to its markings on the face's map, and on the flank, where x runs forwards and y up.
    float (*FaceMarks)(Vector2) = nullptr;
    float (*FlankMarks)(Vector2) = nullptr;
};

const Breed& BreedOf(int number);

}  // namespace fw::content::pony
