#pragma once

#include "engine/math/Vectors.h"

namespace fw {
class SceneNode;
}

namespace fw::content {

/// The scenes "DressUp" and "P004", the chest and their effects.
void RegisterDressUp();

/// The room around a stage whose top is at the origin.
void AddBoutique(SceneNode* parent);

void BuildDressChest(SceneNode& root);
void BuildDressCell(SceneNode& root);
/// The hue wheel, which slides out from behind whatever the chest is given after it.
void AddColorFlower(SceneNode& chest, const Vector2& center);

}  // namespace fw::content
