#pragma once

namespace fw {
class SceneNode;
}

namespace fw::content {

/// The hub's "UI Root".
void AddHubInterface();
/// "Sound", "Info" and "More", down the right edge from a top right anchor.
void AddMenuButtons(SceneNode* topRight);

void RegisterHubInterface();
void RegisterGameRing();

}  // namespace fw::content
