#pragma once

#include <vector>

#include "engine/math/Shapes.h"

namespace fw {

class NavObstacle;

/// Where an obstacle stands.
struct Footprint {
    Vector3 Center;
    Vector3 HalfSize;
    float Heading = 0;  ///< Degrees about y.
    bool IsRound = false;

    /// A convex outline at the height of the centre, `margin` outside the obstacle.
    std::vector<Vector3> Outline(float margin) const;
    Bounds Reach(float margin) const;
};

/// Keeps track of the holes that the obstacles ask for.
class Carving {
public:
    static void Enlist(NavObstacle& obstacle);
    /// Catches up with the obstacles. Returns the footprints that have come or gone since the last call.
    static std::vector<Footprint> TakeChanges();
    static std::vector<Footprint> Footprints();

private:
    static Footprint FootprintOf(const NavObstacle& obstacle);
};

}  // namespace fw
