#pragma once

namespace fw::content {

/// The runner's scenes, and all that they lay on the track.
void RegisterRunner();

}  // namespace fw::content
