/*
 * Checks motion components by their end positions after a simulated time, with expected values
 * worked out by hand. A throw reports its flight time at launch and calls back on landing, and the
 * camera and path movers are given time to settle or finish. Inputs are chosen so that a wrong
 * turn, a missed limit or a lost round gives a clearly different place.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"
#include "toolkit/motion/CameraSwinging.h"
#include "toolkit/motion/QmPathMove.h"
#include "toolkit/motion/SmoothCamera.h"
#include "toolkit/motion/ThrowObj.h"

namespace fw {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, AThrowLandsOnItsTargetAfterTheTimeItAnnounces) {
    const struct {
        Vector3 Target;
        float Speed, Gravity, Seconds;
    } throws[] = {{{4, 0, 2}, 4.9f, 9.8f, 1},
                  {{1, 5, 0}, 1, 9.8f, 1.01f},
                  {{1, -6, 0}, -1, 10, 1},
                  {{1, 0, 0}, 1, 0, 0}};
    for (const auto& given : throws) {
        auto* thrown = SceneNode::Create()->Add<ThrowObj>();
        int arrivals = 0;
        EXPECT_NEAR(thrown->Launch([&](SceneNode*) { ++arrivals; }, given.Target, given.Speed, given.Gravity),
                    given.Seconds, 0.005f);
        Run(std::max(given.Seconds - 0.02f, 0.0f));
        // Even a throw of 0 seconds must not call back from within Launch, but on a later step.
        EXPECT_EQ(arrivals, 0);
        EXPECT_TRUE(given.Seconds == 0 || IsNear(thrown->Node()->Position(), given.Target, 0.25f));
        Run(0.1f);
        EXPECT_EQ(arrivals, 1);
        EXPECT_TRUE(IsNear(thrown->Node()->Position(), given.Target));
    }
}

TEST_F(MotionTest, TheFollowCameraSettlesBehindItsTarget) {
    auto* camera = SceneNode::Create()->Add<SmoothCamera>();
    Step();
    camera->Target = SceneNode::Create();
    camera->Target->SetLocalTransform({1, 1, 1}, FromEuler(0, 270, 0), kOne);
    Run(0.5f);
    // Turning from 0 to 270 the short way, by -90, swings the camera out to +x; the long way would
    // first take it to -x.
    EXPECT_GT(camera->Node()->Position().x, 1) << "the shorter way round";
    Run(12);
    // Facing -x from x = 1, the target has its back to +x: the camera rests 12 behind it and 8
    // above.
    EXPECT_TRUE(IsNear(camera->Node()->Position(), {13, 9, 1}, 0.01f));
    EXPECT_TRUE(IsNear(camera->Node()->Forward(), Normalized(Vector3(-12, -8, 0))));
}

TEST_F(MotionTest, TiltSwaysTheCameraWithinItsLimits) {
    auto* swinging = SceneNode::Create()->Add<CameraSwinging>();
    swinging->Node()->SetPosition({0, 5, 0});
    swinging->TranslateAdjustByAccX = {4, 1, 0};
    swinging->RotateAdjustByAccY = {0, 20, 0};
    Input::FeedAcceleration({-0.5f, 0.5f, 0});
    Run(12);
    // In x the tilt asks for 4 * -0.5 = -2 and is held at -1; in y, 1 * -0.5 stays within the
    // limit. The turn is 20 * 0.5 = 10 degrees.
    EXPECT_TRUE(IsNear(swinging->Node()->Position(), {-1, 4.5f, 0}));
    EXPECT_NEAR(swinging->Node()->Euler().y, 10, 0.05f);
}

TEST_F(MotionTest, APathMoverRunsAgainOnceItIsToldToLoop) {
    auto* mover = SceneNode::Create()->Add<QmPathMove>();
    mover->mPath.Points = {kZero, {4, 0, 0}};
    mover->Ease = Ease::Linear;
    Run(2);
    EXPECT_TRUE(IsNear(mover->Node()->Position(), {4, 0, 0}));
    EXPECT_TRUE(IsNear(mover->Node()->Forward(), kRight));
    mover->IsLoop = true;
    // With rounds of one second this is a full round and a quarter of the next, and linear easing
    // puts that at 4 * 0.25 = 1.
    Run(1.25f);
    EXPECT_TRUE(IsNear(mover->Node()->Position(), {1, 0, 0}));
}

}  // namespace
}  // namespace fw
