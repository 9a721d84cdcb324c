#pragma once

#include "content/ponies/clips/Pose.h"

/// Each takes a progress from 0 to 1.
namespace fw::content::pony::motion {

/// A way of going. While a hoof is down it moves back at the speed that the pony goes forward.
struct Gait {
    float Seconds;
    /// How far a hoof moves while it is down, and for what share of the stride it is.
    float Reach;
    float Stance;

    constexpr float Speed() const { return Reach / (Stance * Seconds); }
};

inline constexpr Gait kWalk{0.8f, 0.23f, 0.58f};
inline constexpr Gait kRun{0.5f, 0.23f, 0.3f};
/// From this progress to the end of a stride of the run, no hoof is down.
inline constexpr float kRunTakeOff = 0.8f;

Pose Walk(float t);
Pose Prance(float t);
Pose Run(float t);

Pose Idle(float t);
Pose LookAround(float t);
Pose Graze(float t);
Pose Cheer(float t);
Pose Rear(float t);
Pose Droop(float t);
Pose Stumble(float t);
Pose Sit(float t);
Pose Nuzzle(float t);
Pose Wriggle(float t);
Pose StandUp(float t);
Pose Beg(float t);

Pose Hover(float t);
Pose Soar(float t);
Pose Climb(float t);
Pose Swoop(float t);
Pose Twirl(float t);
Pose TurnBack(float t);

}  // namespace fw::content::pony::motion
