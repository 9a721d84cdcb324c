#pragma once

namespace fw::content {

/// The scene "RunnerMenu": the runner's stand-alone menus. No control of the game leads to it. Call it
/// after RegisterRunner, whose scenery it borrows.
void RegisterRunnerMenu();

}  // namespace fw::content
