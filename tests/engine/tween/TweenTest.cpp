/*
 * Checks what tweens do to a node over time: easing, delays, loops, sequences, ends and rotations.
 * Tests start a tween, run the clock for a set time and compare the node with a value worked out
 * by hand, mostly with linear easing so that the sums stay simple. The counter shows whether
 * callbacks came, since a tween may end by finishing, by being killed or by losing its target or
 * owner.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween SlideTo(float x, float seconds) {
        return Tweens::MoveLocal(mNode, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    float X() const { return mNode->LocalPosition().x; }
    Action Counting() {
        return [this] { ++mCalls; };
    }

    SceneNode* mNode = SceneNode::Create();
    int mCalls = 0;
};

TEST(EaseTest, CurvesHaveTheirKnownShape) {
    // The points are picked for simple sums: InExpo at 0.9 is 2^(9 - 10) = 0.5, and OutSine at 1/3
    // is the sine of 30 degrees.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutSine, 1 / 3.0f, 0.5f},
        {Ease::InExpo, 0.9f, 0.5f},
        {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InExpo, 0, 0},
    };
    for (const auto& [ease, t, value] : cases)
        EXPECT_NEAR(Evaluate(ease, t), value, 1e-3f) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    Tweens::MoveLocal(mNode, {10, 0, 0}, 1).SetDelay(0.5f).SetRelative().OnComplete(Counting());
    Run(0.25f);
    // The move falls within the delay, so the tween must start from 100. One second in, it is half
    // done, and the default easing has covered 0.75 of the way: 107.5.
    mNode->SetLocalPosition({100, 0, 0});
    Run(0.75f);
    EXPECT_NEAR(X(), 107.5f, 1e-3f);
    // Delay and duration make 1.5 seconds or 90 frames, of which 60 have passed; the 29th of the
    // remaining 30 must not end it yet.
    Step(29);
    EXPECT_EQ(mCalls, 0);
    Step();
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(X(), 110);
}

TEST_F(TweenTest, LoopsRestartBounceOrBuildUp) {
    for (const auto& [mode, during, atEnd] : {std::tuple{LoopMode::Restart, 1.0f, 4.0f},
                                              {LoopMode::YoYo, 3.0f, 0.0f},
                                              {LoopMode::Incremental, 5.0f, 8.0f}}) {
        mNode->SetLocalPosition(kZero);
        SlideTo(4, 1).SetLoops(2, mode);
        // A quarter into the second loop, Restart is at 1, YoYo is on its way back at 4 - 1 = 3,
        // and Incremental has built up to 4 + 1 = 5.
        Run(1.25f);
        EXPECT_NEAR(X(), during, 1e-3f);
        Run(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryLoop) {
    // One loop lasts 3 seconds: a slide to 4, the callback at 1, a pause until 2, then the slide
    // to 2 with the scaling joined to its start.
    Tweens::Sequence(mNode)
        .Append(SlideTo(4, 1))
        .AppendCallback(Counting())
        .AppendInterval(1)
        .Append(SlideTo(2, 1))
        .Join(Tweens::Scale(mNode, Vector3(3), 0.5f))
        .SetLoops(kForever);
    for (int loop = 1; loop <= 2; ++loop) {
        Run(0.5f);
        EXPECT_NEAR(X(), 2, 1e-3f);
        EXPECT_EQ(mNode->LocalScale(), kOne);
        // At 2.75 seconds the second slide is three quarters done, 4 - 2 * 0.75 = 2.5, and the
        // shorter scaling has ended. The next loop must begin again at x = 0 and scale 1.
        Run(2.25f);
        EXPECT_NEAR(X(), 2.5f, 1e-3f);
        EXPECT_EQ(mNode->LocalScale(), Vector3(3));
        EXPECT_EQ(mCalls, loop);
        Run(0.25f);
    }
}

TEST_F(TweenTest, CompletingCallsBackAndKillingDoesNot) {
    SlideTo(4, 1).SetDelay(5).OnComplete(Counting());
    // Completing jumps to the end even though the delay has not run out.
    Tweens::Complete(mNode);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(mCalls, 1);

    const Object director;
    Tweens::Sequence(&director).Append(SlideTo(0, 1)).OnComplete(Counting());
    Run(0.5f);
    // The sequence belongs to the director, yet killing by the node that one of its steps moves
    // stops it, halfway from 4 to 0.
    Tweens::Kill(mNode);
    Run(1);
    EXPECT_NEAR(X(), 2, 1e-3f);
    EXPECT_EQ(mCalls, 1);
}

TEST_F(TweenTest, FallsSilentWithItsTargetOrOwnerEvenInMidFrame) {
    SceneNode* owner = SceneNode::Create();
    SceneNode* bystander = SceneNode::Create();
    // The first tween's update destroys the shared target and the owner of the others. Everything
    // behind it in the same frame must then do nothing, and its own completion stays silent too.
    SlideTo(1, 0.1f).OnComplete(Counting()).OnUpdate([&] { mNode->DestroyNow(), owner->DestroyNow(); });
    SlideTo(2, 0.1f).OnComplete(Counting());
    Tweens::Move(bystander, kOne, 0.1f).SetOwner(owner).OnComplete(Counting());
    Tweens::DelayedAction(owner, 0, Counting());
    Run(1);
    EXPECT_EQ(mCalls, 0);
    EXPECT_EQ(bystander->Position(), kZero);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedActionsOutliveKillAllAndAPause) {
    const Tween slide = SlideTo(4, 1);
    Tweens::DelayedAction(mNode, 0.5f, Counting());
    Tweens::KillAll();
    EXPECT_FALSE(slide.IsActive());

    SlideTo(4, 1);
    // At double speed on the real clock, this one-second tween ends after half a second although
    // the game stands still. The delayed action fires as well, while the plain slide stays at 0.
    Tweens::Scale(mNode, Vector3(2), 1).SetUnscaled().SetTimeScale(2);
    Time::SetScale(0);
    Run(0.5f);
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(mNode->LocalScale(), Vector3(2));
}

TEST_F(TweenTest, TurnsTakeTheShortWayUnlessRelative) {
    Tweens::TurnLocal(mNode, {0, 270, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // From 0 to 270 the short way is 90 degrees backwards, so halfway is -45, read as 315.
    EXPECT_NEAR(mNode->LocalEuler().y, 315, 0.01f);
    Run(0.5f);
    Tweens::TurnLocal(mNode, {0, 360, 0}, 1).SetEase(Ease::Linear).SetRelative();
    Run(0.5f);
    // A relative turn keeps its full circle: 270 + 180 = 450, read as 90.
    EXPECT_NEAR(mNode->LocalEuler().y, 90, 0.01f);
}

TEST_F(TweenTest, APathIsFollowedAtAnEvenPaceFacingAlong) {
    Tweens::Follow(mNode, {.Points = {kZero, {0, 0, 1}, {3, 0, 1}}, .Curved = false, .FaceAlong = true}, 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    // The path is 1 + 3 = 4 long, so halfway means 2: the whole first leg and 1 of the second.
    // Sharing time equally between the legs would still be at the corner.
    EXPECT_TRUE(IsNear(mNode->Position(), {1, 0, 1}));
    EXPECT_TRUE(IsNear(mNode->Forward(), kRight));
    Run(0.5f);
    EXPECT_TRUE(IsNear(mNode->Position(), {3, 0, 1}));
}

}  // namespace
}  // namespace fw
