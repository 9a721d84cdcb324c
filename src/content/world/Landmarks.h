#pragma once

namespace fw {
class SceneNode;
}

namespace fw::content::valley {

/// What stands in the town from the start: the castle, the square, the pond, the free-gems board and a few
/// groves. The ground that each takes is reserved by a collider under `obstacles`.
void AddLandmarks(SceneNode* art, SceneNode* obstacles);

}  // namespace fw::content::valley
