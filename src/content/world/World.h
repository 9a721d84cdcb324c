#pragma once

namespace fw::content {

/// The scene "MainScene" with all that its walking and flying load.
void RegisterWorld();

}  // namespace fw::content
