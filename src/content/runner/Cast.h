#pragma once

namespace fw {
class SceneNode;
}

namespace fw::content::runner {

/// The running body, with the pony's placeholder and what the powers put on the pony.
SceneNode* AddRunner(SceneNode* parent, float z);
/// A node that keeps with the runner at the height of the road, and brings the ground and the chaser along.
SceneNode* AddEscort(SceneNode* parent, SceneNode* runner);

}  // namespace fw::content::runner
