#pragma once

#include "engine/scene/Layers.h"

namespace fw {

/// The game's named layers, above those of the engine.
inline constexpr int kGroundLayer = 8;  ///< "Ground": a tap here sends the pony walking.
inline constexpr int kCharLayer = 9;    ///< "CHAR": the ponies.
inline constexpr int kBuildLayer = 10;  ///< "Build": placed buildings.
/// "DragObjectCollider": unseen surfaces over which world objects are dragged.
inline constexpr int kDragSurfaceLayer = 11;
inline constexpr int kEffect3DLayer = 12;    ///< "3DEffect".
inline constexpr int kScreenFadeLayer = 13;  ///< Seen by the camera of a ScreenFade alone.

/// A node of this name is a drag surface whatever its layer.
inline constexpr const char* kDragSurfaceName = "DragObjectCollider";

/// The tags by which nodes are found.
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kGameControllerTag = "GameController";
inline constexpr const char* kDestroyTag = "Destroy";

}  // namespace fw
