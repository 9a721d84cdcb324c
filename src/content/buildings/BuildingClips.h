#pragma once

namespace fw {
class SceneNode;
}

namespace fw::content {

/// Gives a model the clips "Idle", "Take" (lifted by the player), "Put" (set down) and "Special" (tapped).
void AddBuildingClips(SceneNode& model);

}  // namespace fw::content
