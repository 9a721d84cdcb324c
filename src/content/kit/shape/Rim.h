#pragma once

#include "content/kit/shape/Outlines.h"

namespace fw::kit {

/// A point of an outline, with the normal on the right of the way the outline runs.
struct RimPoint {
    Vector2 Position;
    Vector2 Normal;
    /// Its place in the outline.
    int Index = 0;
};

/// A sharp corner comes twice, with the normal of each side. At a gentle one the longer side has more say,
/// so that a flat face stays flat up to its rounded edge.
std::vector<RimPoint> RimOf(const Outline& points, bool closed);

}  // namespace fw::kit
