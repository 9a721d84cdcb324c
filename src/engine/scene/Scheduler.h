#pragma once

/// The frame loop's side of the components' timed calls and routines.
namespace fw::Scheduler {

void RunTimedCalls();
void RunRoutines();
void RunEndOfFrameRoutines();
/// Lets go of everything that the calls and routines have captured.
void Clear();

}  // namespace fw::Scheduler
