#pragma once

#include "content/castle_puzzle/Stagecraft.h"

/// The castle puzzle's parts. They stand thousands of units apart, and each Add gives the part's root.
namespace fw::content::castle {

extern const Backdrop kCastleLand;
extern const Backdrop kCastleWalls;
extern const Backdrop kCupRoom;
extern const Backdrop kPotionRoom;

SceneNode* AddCastleSet();
SceneNode* AddCupRoom();
SceneNode* AddPotionRoom();
/// Also adds the root "AniEventController".
SceneNode* AddTaskRooms();
/// On level ground beside the castle.
void AddArtifactHall(SceneNode* art, const Vector3& position);

/// The templates of the bottles, and of the potions in the pony's bubble.
void RegisterGlassware();
/// The gem stones' templates and the effect of an artifact's waking.
void RegisterHall();
void RegisterTaskEffects();

}  // namespace fw::content::castle
