#pragma once

namespace fw::content {

/// The scene "P001" with its templates, icons and effects.
void RegisterCastlePuzzle();

}  // namespace fw::content
