#pragma once

#include <limits>

namespace fw {

/// A cell of the castle world's grid. Made without coordinates, it names no cell.
struct BuildingPos {
    int X = std::numeric_limits<int>::max();
    int Z = std::numeric_limits<int>::max();

    constexpr BuildingPos() = default;
    constexpr BuildingPos(int x, int z) : X(x), Z(z) {}
    constexpr bool operator==(const BuildingPos&) const = default;
};

}  // namespace fw
