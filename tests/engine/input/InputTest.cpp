/*
 * Feeds raw touches and keys, then steps frames to see how queued events turn into the state of
 * one frame. Phases of the same finger are spread over frames, not merged.
 */
#include "engine/input/Input.h"

#include "tests/support/EngineTest.h"

namespace fw {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ADoubleTapBetweenTwoFramesLosesNoPhase) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::FeedTouchDown(9, {100, 100});
        Input::FeedTouchUp(9, {102, 100});
    }
    // Four events wait in the queue and each step hands out one: down, up, then down and up again
    // with a tap count of 2.
    for (const int tapCount : {1, 2}) {
        Step();
        ASSERT_TRUE(Input::WasPointerPressed());
        EXPECT_EQ(Input::Touches()[0].TapCount, tapCount);
        EXPECT_EQ(Input::PointerPosition(), Vector2(100, 100));
        Step();
        ASSERT_TRUE(Input::WasPointerReleased());
        EXPECT_EQ(Input::Touches()[0].Delta, Vector2(2, 0));
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, FingersKeepTheirIdsAndAreCanceledInTheBackground) {
    Input::FeedTouchDown(70, {1, 1});
    Input::FeedTouchDown(50, {2, 2});
    Input::FeedKey(Key::Left, true);
    Step();
    Input::FeedTouchUp(70, {1, 1});
    Step(2);
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Ids follow the order of landing, so 50 became finger 1 and keeps that after finger 0 lifts.
    EXPECT_EQ(Input::Touches()[0].FingerId, 1);
    EXPECT_FALSE(Input::IsPointerHeld());
    EXPECT_TRUE(Input::IsKeyHeld(Key::Left) && !Input::WasKeyPressed(Key::Left));

    mEngine->SetInBackground(true);
    Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::WasKeyReleased(Key::Left));
}

}  // namespace
}  // namespace fw
