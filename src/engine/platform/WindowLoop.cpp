/*
 * Plays the game in real time: the loop measures the time passed, FramePacer turns it into whole
 * frames, and the engine steps through those before one picture is presented.
 */
#include "engine/platform/WindowLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/platform/Host.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"

namespace fw {

int FramePacer::FramesDue(double seconds) {
    // A frame may run this much early, so that the jitter of a 60 Hz screen never gives none and then two.
    constexpr double kEarly = 0.25;
    // After a stall of one second, 4 frames are owed and not 60.
    mOwedFrames = std::min(mOwedFrames + seconds / Time::kFrame, double{kMostFramesPerPicture});
    const int frames = static_cast<int>(mOwedFrames + kEarly);
    // May go below zero: 0.8 owed runs one frame early and leaves -0.2 for later time to make up.
    mOwedFrames -= frames;
    return frames;
}

void RunWindowLoop(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;

    WindowEvents events(engine);
    FramePacer pacer;
    int frames = 1;
    for (auto last = Clock::now(); !Host::IsQuitRequested();) {
        // A target of 30 gives 2 frames per picture; 60 or more gives 1.
        const int framesPerPicture = std::max(60 / Host::TargetFrameRate(), 1);
        if (frames >= framesPerPicture) {
            events.Poll();
            // Only the last step before the picture is passed true.
            for (; frames > 0 && !engine.IsInBackground(); --frames) engine.Step(frames == 1);
            if (!engine.IsInBackground()) Graphics::Present();
            // Frames left over in the background are dropped, not caught up on.
            frames = 0;
        } else {
            std::this_thread::sleep_for(1ms);
        }
        const auto now = Clock::now();
        frames += pacer.FramesDue(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}  // namespace fw
