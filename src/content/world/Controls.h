#pragma once

namespace fw::content {

/// The edit button, the flight button with its sparkle, and the flight's timer bar.
void RegisterWorldControls();

}  // namespace fw::content
