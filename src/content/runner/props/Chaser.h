#pragma once

namespace fw {
class SceneNode;
}

namespace fw::content::runner {

/// A round rabbit who only wants to play catch. `escort` keeps with the runner.
void AddChaser(SceneNode* escort);

}  // namespace fw::content::runner
