#pragma once

#include "engine/math/Vectors.h"

namespace fw {
class SceneNode;
}

namespace fw::content {

/// Says that the interface is opaque in a rectangle of that size around the node, while the node is active.
/// What lies wholly behind it in the world is then not drawn.
void CoverWorld(SceneNode* node, const Vector2& size);

}  // namespace fw::content
