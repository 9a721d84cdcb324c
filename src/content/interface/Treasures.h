#pragma once

namespace fw {
class SceneNode;
}

/// The boxes that rewards come in. Each is about half a unit wide and stands on the origin, and has a
/// child "Model" with a "Lid" below it.
namespace fw::content {

/// With a ClipPlayer that holds "Idle", which plays at once, and "Open".
void BuildGiftBox(SceneNode& box);
void BuildGemChest(SceneNode& box);
/// The chest at rest, for a picture.
void BuildStillChest(SceneNode& parent, bool isOpen);

}  // namespace fw::content
