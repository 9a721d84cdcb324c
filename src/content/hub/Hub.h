#pragma once

namespace fw::content {

/// The scenes "MainSelect" and "SelectScene", the ring of games, the first-run hint, and their effects.
void RegisterHub();

}  // namespace fw::content
