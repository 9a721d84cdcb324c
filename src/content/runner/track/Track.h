#pragma once

#include <string>

#include "engine/math/Math.h"

namespace fw {
class GameController;
class SceneNode;
}  // namespace fw

/// The templates that the track is made of.
namespace fw::content::runner {

inline constexpr const char* kGroupsFolder = "Groups";
/// From one group of obstacles to the next.
inline constexpr float kGroupSpacing = 52;

/// Calls the three that follow.
void RegisterTrack();
void RegisterGroups();
/// Rows of coins, and the power-ups.
void RegisterPickups();
/// The throwing star, and what barrels and pots break into.
void RegisterDebris();

/// Hands the controller its templates, with the worlds in their order from `firstWorld` on.
void StockTrack(GameController& game, int firstWorld);
/// The track that is there from the start. Gives the part of it that lies behind the pony in ten seconds.
SceneNode* AddStartingTrack(SceneNode* parent, int world);

/// Makes the node go once the runner is past it.
void ExpireBehindRunner(SceneNode& node);
void AddCoin(SceneNode* parent, const Vector3& at);

}  // namespace fw::content::runner
