#pragma once

#include "engine/math/Vectors.h"

namespace fw {
class SceneNode;
}

/// The hub's meadow: a garden on a hilltop above a vale. The camera looks along +z, and the lawn is level
/// at y = 0.
namespace fw::content {

/// The view that it is made for, from which the camera may move about 2.5 units to each side.
inline const Vector3 kMeadowViewPlace{0, 2.2f, -4.3f};
inline const Vector3 kMeadowViewTurn{16, 0, 0};

/// The share of the view's height by which shapes may be simplified: about a pixel.
inline constexpr float kMeadowDetail = 1.2f / 720;

/// The x and z of the lawn's middle.
inline const Vector2 kLawnCenter{-0.2f, 1.2f};
/// Of the ground that the ponies' middles keep to.
inline const Vector2 kLawnSize{6, 2.8f};

/// All the scenery, with the sky.
void AddMeadow(SceneNode* parent);

/// The main camera, named "Camera", at that view.
SceneNode* AddMeadowCamera(SceneNode* parent);

// Its layers. What stands still goes below `still`, where it loses the faces that no one sees.

void AddGarden(SceneNode* still, SceneNode* moving);
void AddVale(SceneNode* still, SceneNode* moving);
void AddButterflies(SceneNode* parent);
/// A mother and her ducklings, paddling in a circle.
void AddDucks(SceneNode* parent, const Vector3& center, float radius);

}  // namespace fw::content
