#pragma once

#include <string>
#include <string_view>

namespace fw {
class SceneNode;
struct DressupTemplate;
}  // namespace fw

namespace fw::content {

/// The ponies' templates, clips and portraits, and all that they can wear with its icons.
void RegisterPonies();

/// The sprite of the default atlas that shows the head of the pony with that key (1001 to 1008).
std::string PonyPortraitSprite(int key);

/// A pony in its default outfit that knows nothing of the player's progress, for pictures and scenery.
/// Its node has a ClipPlayer with all the body clips.
SceneNode* AddPonyModel(SceneNode* parent, int key);
/// Puts a dress on such a pony, in place of what it wore there.
void DressPonyModel(SceneNode& pony, const DressupTemplate& dress);

}  // namespace fw::content
