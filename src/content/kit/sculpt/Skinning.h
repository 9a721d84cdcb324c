#pragma once

#include "engine/render/Mesh.h"

namespace fw::kit::sculpt {

/// Weights that follow one joint alone.
SkinWeights BoundTo(int joint);
/// From `from` (share 0) to `to` (share 1). Of more than four joints the weakest are dropped.
SkinWeights MixWeights(const SkinWeights& from, const SkinWeights& to, float share);

}  // namespace fw::kit::sculpt
