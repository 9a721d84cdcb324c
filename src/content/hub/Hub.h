#pragma once

namespace fw::content {

/// The scene "MainSelect", the ring of games, the first-run hint, and their effects.
void RegisterHub();

}  // namespace fw::content
