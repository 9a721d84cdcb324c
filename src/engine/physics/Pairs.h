#pragma once

#include "engine/physics/Collider.h"

namespace fw {

/// Names two colliders, in whichever order they are given.
using PairKey = std::pair<ObjectId, ObjectId>;

inline PairKey KeyOf(const Collider& first, const Collider& second) {
    return {std::min(first.Id(), second.Id()), std::max(first.Id(), second.Id())};
}

/// Whether the layers and the ignored pairs let the two meet. Interface colliders meet nothing.
bool CanMeet(const Collider& first, const Collider& second);

}  // namespace fw
