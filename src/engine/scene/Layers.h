#pragma once

#include <cstdint>

namespace fw {

/// One bit for each of the 32 layers. Layers from 8 up are the game's to name.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kInterfaceLayer = 5;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRaycastLayers = ~MaskOf(kIgnoreRaycastLayer);

}  // namespace fw
