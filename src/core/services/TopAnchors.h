#pragma once

namespace fw {

/// Sets the vertical pixel offset of the three anchors that carry a scene's top bars, and has them place
/// their nodes again. Stops at the first one that is missing and gives false.
bool OffsetTopAnchors(float pixels);

}  // namespace fw
