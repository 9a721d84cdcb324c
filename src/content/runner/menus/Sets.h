#pragma once

#include <string>

namespace fw {
class Playerselection;
class SceneNode;
}  // namespace fw

/// What is seen behind the runner's menus. Each set has a camera of its own, so only one may be active.
namespace fw::content::menus {

/// Three ponies that gallop towards the viewer down an endless lane.
SceneNode* AddLane();
/// A row of stands, one for each character. It hands its camera and the characters to `selection`.
SceneNode* AddParade(Playerselection& selection);

void RegisterCharacterSprites();
/// The picture of the carousel's character with that index.
std::string CharacterSprite(int index);

}  // namespace fw::content::menus
