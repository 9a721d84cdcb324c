#pragma once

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

}  // namespace fw::content
