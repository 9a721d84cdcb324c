#pragma once

#include <map>
#include <string>

#include "content/kit/shape/Shape.h"

namespace fw::content {

/// How a part of a building moves about its pivot.
struct PartMotion {
    enum class Kind { Spin, Rock, Bob };

    Kind Moves = Kind::Spin;
    /// In the building's space.
    Vector3 Pivot;
    Vector3 Axis{0, 1, 0};
    /// Degrees a second of a spin; degrees each way of a rocking; units each way of a bobbing.
    float Amount = 0;
    /// The moving part that this one rides on, counted from 1; 0 for the building itself.
    int Carrier = 0;
};

/// What a building looks like: centred on the origin, within its footprint, its front towards -z.
struct Design {
    Design(kit::Shape body) : Pieces{std::move(body)} {}

    // Each part is modelled around the origin and set with that at `pivot`.
    Design& Spinning(const kit::Shape& part, const Vector3& pivot, const Vector3& axis, float speed,
                     int carrier = 0);
    Design& Rocking(const kit::Shape& part, const Vector3& pivot, const Vector3& axis, float degrees);
    Design& Bobbing(const kit::Shape& part, const Vector3& pivot, float height, int carrier = 0);

    /// The body, and then a piece for each motion.
    std::vector<kit::Shape> Pieces;
    std::vector<PartMotion> Motions;

private:
    Design& Moving(const kit::Shape& part, const PartMotion& motion);
};

/// By the catalogue's icon name.
using Designs = std::map<std::string, std::function<Design()>>;

Designs Cottages();
Designs StorybookHouses();
Designs TownBuildings();
Designs Fairground();
Designs Palaces();
Designs Carts();
Designs Kiosks();
Designs Playthings();
Designs Benches();
Designs GardenPieces();
Designs Lamps();
Designs Postboxes();
Designs WallPieces();
Designs Railings();

}  // namespace fw::content
