#pragma once

namespace fw {
class SceneNode;
}

/// The castle puzzle's own interface.
namespace fw::content::castle {

/// The bottle box and the icons.
void RegisterOverlays();
/// Adds the UI root with all that hangs on it, and gives the loading strip.
SceneNode* AddOverlays();

}  // namespace fw::content::castle
