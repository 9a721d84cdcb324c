#pragma once

#include "engine/math/Random.h"

namespace fw::ToolUtils {

/// In [0, count).
inline int RandomInt(int count) {
    return Random::Range(0, count);
}

}  // namespace fw::ToolUtils
