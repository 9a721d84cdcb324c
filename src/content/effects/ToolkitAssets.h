#pragma once

namespace fw::content {

/// What the prompts, the quad shadow and the drawing board load.
void RegisterToolkitAssets();

}  // namespace fw::content
