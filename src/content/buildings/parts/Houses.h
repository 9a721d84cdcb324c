#pragma once

#include "content/kit/Architecture.h"

namespace fw::content {

/// Walls under a gable roof whose ridge runs from front to back, with plain windows on the sides and the
/// back. The front is left bare.
kit::Shape GabledHouse(const Vector3& size, float roofHeight, const Color& wall, const Color& roof);
/// The same under a hip roof.
kit::Shape HippedHouse(const Vector3& size, float roofHeight, const Color& wall, const Color& roof);
/// Plain windows on the sides and the back of a block, a row for each storey.
kit::Shape PlainWindows(const Vector3& size);
/// A door on a round wall, in a little porch that bridges the curve. Its back is at z = 0.
kit::Shape Porch(const Color& door, const Color& wall, float depth = 0.45f);
/// A round window that stands out of a curved wall at z = 0.
kit::Shape Porthole(float radius, const Color& frame = kit::kSnow);
/// Three puffs above a chimney.
kit::Shape Smoke();

}  // namespace fw::content
