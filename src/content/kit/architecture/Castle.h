#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Shape.h"

namespace fw::kit {

struct CastleColors {
    Color Wall = kCream;
    Color Keep = Lighter(kBlush, 0.3f);
    Color Roof = kRose;
    Color OtherRoof = kViolet;
};

/// The fairy-tale castle, shaded: 11 wide, 7 deep and 14 tall, its gate at the front. Its flags wave under
/// kBreeze. About 6,200 triangles, or 5,000 without roof tiles for a skyline.
Shape FairyCastle(bool tiled = true, const CastleColors& colors = {});

}  // namespace fw::kit
