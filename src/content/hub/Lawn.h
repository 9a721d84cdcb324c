#pragma once

#include "content/kit/shape/Outlines.h"

namespace fw {
class SceneNode;
}

/// The hub's meadow. The camera looks along +z, and the lawn is level at y = 0.
namespace fw::content {

/// The x and z of the lawn's middle, which is also the middle of the camera's pan.
inline const Vector2 kLawnCenter{-0.35f, 1.1f};
/// Of the ground that the ponies' middles keep to.
inline const Vector2 kLawnSize{6.8f, 3.0f};

/// The hilltop: the lawn and the garden around it.
void AddGarden(SceneNode* parent);
/// All that lies beyond and below the hilltop, with the sky.
void AddVale(SceneNode* parent);

}  // namespace fw::content
