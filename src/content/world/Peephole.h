#pragma once

namespace fw {
class MainScene;
}

namespace fw::content::valley {

/// Tells the faded buildings where the pony is, so that they leave a clear hole around her however many
/// stand in the way.
void AddPeephole(MainScene* world);

}  // namespace fw::content::valley
