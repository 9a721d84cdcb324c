/*
 * Checks that screen intervals are turned into sixty frames per second.
 */
#include <gtest/gtest.h>

#include "engine/platform/WindowLoop.h"

namespace fw {
namespace {

TEST(FramePacerTest, GivesSixtyFramesASecondOnAnyScreenButLetsALongStallGo) {
    for (const int hertz : {20, 60, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int i = 0; i < 10 * hertz; ++i) frames += pacer.FramesDue(1.0 / hertz);
        EXPECT_EQ(frames, 600) << hertz;
    }
    FramePacer pacer;
    // Three seconds would be 180 frames; 4 are due, and no backlog leaks into the uneven intervals
    // below.
    EXPECT_EQ(pacer.FramesDue(3), 4);
    for (const double jittery : {0.0160, 0.0173, 0.0155, 0.0178}) EXPECT_EQ(pacer.FramesDue(jittery), 1);
}

}  // namespace
}  // namespace fw
