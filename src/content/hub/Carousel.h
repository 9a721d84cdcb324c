#pragma once

namespace fw::content {

/// The scene "SelectScene" and its info frame.
void RegisterCarousel();

}  // namespace fw::content
