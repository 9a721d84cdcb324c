#pragma once

#include "engine/render/Mesh.h"

namespace fw::kit::sculpt {

/// Splits each triangle in four and bows its edges out along the normals, so that outlines lose their
/// corners. The old vertices stay where they are, and seams stay closed.
MeshData Rounded(const MeshData& mesh);

}  // namespace fw::kit::sculpt
