#pragma once

#include "engine/Engine.h"

/// Each starts an engine of its own and prints a table.
namespace fw::benchmark {

/// The cost of a frame by the number of nodes and tweens, and of a save.
void MeasureEngine(const EngineOptions& options);
/// The way to the logo, and every scene of the game: loading, logic, drawing and memory.
void MeasureScenes(const EngineOptions& options);
/// The castle world with 30 buildings and with 500 pieces: loading, obstacles, logic and drawing.
void MeasureTown(const EngineOptions& options);

}  // namespace fw::benchmark
