#pragma once

namespace fw {
class BuildingMap;
class SceneNode;
}  // namespace fw

namespace fw::content::valley {

/// Strews the town's lawn with flowers, which show only on cells that are free.
void AddWildflowers(SceneNode* parent, BuildingMap* map);

}  // namespace fw::content::valley
