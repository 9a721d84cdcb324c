#pragma once

namespace fw::content {

/// The flight button with its sparkle, and the flight's timer bar.
void RegisterWorldControls();

}  // namespace fw::content
