#pragma once

namespace fw::content {

/// The scene "RunnerMenu": the runner's stand-alone menus. No control of the game leads to it.
void RegisterRunnerMenu();

}  // namespace fw::content
