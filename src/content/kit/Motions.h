#pragma once

#include "engine/scene/SceneNode.h"

/// Little endless motions in game time, about the local transform that the node has when it is given one.
/// Each takes over one of position, rotation and scale, and hands the node back. `seconds` is the length of
/// a cycle and `phase`, from 0 to 1, keeps neighbours out of step.
namespace fw::kit {

SceneNode* Spin(SceneNode* node, float degreesPerSecond, const Vector3& axis = kUp);
/// Rocks to and fro by `degrees` each way.
SceneNode* Sway(SceneNode* node, float degrees, float seconds, float phase = 0,
                const Vector3& axis = kForward);
/// Rises and sinks by `height` each way.
SceneNode* Bob(SceneNode* node, float height, float seconds, float phase = 0);
/// Swells and shrinks by that share of its size.
SceneNode* Pulse(SceneNode* node, float amount, float seconds, float phase = 0);
/// Glides along x from `fromX` to `toX`, over and over. Let both ends lie out of sight.
SceneNode* Drift(SceneNode* node, float unitsPerSecond, float fromX, float toX);

}  // namespace fw::kit
