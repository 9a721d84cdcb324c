#pragma once

#include <string>
#include <vector>

namespace fw {
class SceneNode;
}

/// The scenery of the track: country lane, town, castle walls, candy land, snowy woods and seaside.
namespace fw::content::runner {

inline constexpr int kWorldCount = 6;
inline constexpr int kStretchesPerWorld = 3;

void RegisterWorlds();

/// The resource paths of all stretches, to be built ahead so that none stalls a run.
std::vector<std::string> StretchAssets();

/// The look of one stretch, centred on the origin of `parent` with its road at y = 0. Both numbers count from
/// 0. It is in the kit's units, so scale it to the track's.
SceneNode* AddStretch(SceneNode* parent, int world, int variant);

}  // namespace fw::content::runner
