#pragma once

#include "engine/render/gpu/Pass.h"

namespace fw {

/// Draws what the camera sees into its viewport of the target, and adds to `counts`. `keepDepth` leaves the
/// depth fit for a later camera that does not clear it.
void PaintCamera(const Camera& camera, const Target& target, bool keepDepth, Graphics::FrameCounts& counts);

/// Draws a mesh whose x and y run from 0 to 1 over a rectangle of pixels, regardless of depth.
void PaintFlat(const Target& target, const Rect& pixels, const Mesh& mesh, const Texture* texture,
               const Material& material);

}  // namespace fw
