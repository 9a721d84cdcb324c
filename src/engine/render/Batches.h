#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace fw {

/// Items that differ only in their place, and so make one draw.
struct Batch {
    const DrawItem* Item = nullptr;
    /// Placed by a matrix that turns the winding of the triangles round.
    bool IsMirrored = false;
    /// A range of BatchList::Placements.
    std::size_t First = 0;
    int Count = 0;
};

struct BatchList {
    /// In the order they are drawn.
    std::vector<Batch> Batches;
    /// The items' matrices, measured from the eye so that nothing shimmers far from the origin.
    std::vector<Matrix4> Placements;
};

/// Sorts the list's items and joins those that can be drawn together. The result points into the list.
BatchList MakeBatches(const DrawList& list);

}  // namespace fw
