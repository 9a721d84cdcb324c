#pragma once

namespace fw {

class Engine;

/// Keeps the rules at 60 frames a second, whatever the pace of drawing.
class FramePacer {
public:
    static constexpr int kMostFramesPerPicture = 4;

    /// How many frames to run now that `seconds` more have passed. Time beyond the most is let go.
    int FramesDue(double seconds);

private:
    double mOwedFrames = 0;
};

/// Plays in the open window until it is closed or the game asks to quit.
void RunWindowLoop(Engine& engine);

}  // namespace fw
