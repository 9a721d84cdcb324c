#pragma once

#include <string_view>

namespace fw {

/// Where on a pony a dress is worn. A dress id is its place times 1000 plus a number.
enum class LocationDressUp {
    Clothes = 1,
    EyesLash,
    Eyes,
    EyesShadow,
    Anklets,
    HairColor,
    Hat,
    Tattoo,
    Shoes,
    Wings,
    Face,
    Hair,
    Leg,
    /// One past the last place.
    Count,
};

/// The enumerator's own name, which is part of saved keys. Empty for a number that names none.
constexpr std::string_view LocationName(LocationDressUp location) {
    constexpr std::string_view kNames[] = {"Clothes",   "EyesLash", "Eyes",   "EyesShadow", "Anklets",
                                           "HairColor", "Hat",      "Tattoo", "Shoes",      "Wings",
                                           "Face",      "Hair",     "Leg",    "Count"};
    if (location < LocationDressUp::Clothes || location > LocationDressUp::Count) return {};
    return kNames[static_cast<int>(location) - 1];
}

}  // namespace fw
