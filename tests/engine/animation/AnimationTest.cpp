/*
 * Checks ClipPlayer and the ClipStateMachine on a small rig: Pony, with Body below it and Head
 * below that. Clips move joints found by path or name, and the player advances them with the
 * frames, blends them during fades and sends their messages. Sixty steps make a second, so
 * positions can be worked out from the number of steps. The head's offset of (0, 2, 0) serves as
 * the rest pose to which blends return.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

struct Ear : Component {
    void HandleMessage(const Message& message) override {
        Heard += message.Name;
        // Destroys this component along with its node, so nothing may touch a member after this
        // line.
        if (message.Name == "!") Node()->DestroyNow();
    }
    std::string Heard;
};

Ref<AnimationClip> Slide(const std::string& target, Vector3 from, Vector3 to,
                         WrapMode wrap = WrapMode::Once) {
    auto clip = MakeRef<AnimationClip>(1.0f, wrap);
    clip->Position(target, Keys<Vector3>{{0, from}, {1, to}});
    return clip;
}

class Animation : public EngineTest {
protected:
    // Runs after the player has been added, so the player must not settle the rest pose at that
    // moment.
    Animation() { mHead->SetLocalPosition({0, 2, 0}); }

    SceneNode* mRoot = SceneNode::Create("Pony");
    SceneNode* mBody = SceneNode::Create("Body", mRoot);
    SceneNode* mHead = SceneNode::Create("Head", mBody);
    ClipPlayer* mPlayer = mRoot->Add<ClipPlayer>();
};

TEST_F(Animation, AClipEndsOnItsLastPoseWhileALoopCountsOn) {
    auto clip = Slide("Body", kZero, {6, 0, 0});
    // Angles are interpolated as numbers, not as rotations: halfway is 270 degrees, which faces
    // left. Between the rotations themselves, 540 would equal 180 and halfway would face right.
    clip->Euler("Body/Head", Keys<Vector3>{{0, kZero}, {1, {0, 540, 0}}});
    // Two keys at the same time make a hard switch, so the head is active up to 0.9 and inactive
    // after it.
    clip->Active("Head", Keys<float>{{0.9f, 1}, {0.9f, 0}});
    // A joint that the rig does not have is passed over without harm to the others.
    clip->Scale("NoSuchJoint", [](float) { return kZero; });
    mPlayer->AddClip("Go", clip);
    ClipState& state = *mPlayer->State("Go");

    ASSERT_TRUE(mPlayer->Play());
    Step(30);
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), {3, 0, 0}));
    EXPECT_TRUE(IsNear(mHead->Forward(), -kRight));
    EXPECT_TRUE(mHead->IsActive());
    Step(30);
    EXPECT_FALSE(mPlayer->IsPlaying());
    // A clip that has ended is rewound, but its joints keep the last pose.
    EXPECT_EQ(state.Time(), 0);
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), {6, 0, 0}));
    EXPECT_FALSE(mHead->IsActive());

    mPlayer->Play("Go");
    state.SetWrap(WrapMode::Loop);
    state.SetSpeed(2.5f);
    Step(60);
    mPlayer->CrossFade("Go", 0.3f);
    EXPECT_FALSE(mPlayer->CrossFade("Unknown", 0));
    // The time of a loop is not wrapped: one second at speed 2.5 gives 2.5, which is the pose at
    // 0.5. Fading to the clip that already plays does not restart it.
    EXPECT_NEAR(state.Time(), 2.5f, 1e-4f);
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), {3, 0, 0}));
}

TEST_F(Animation, AFadeBlendsUnsharedJointsWithTheirRestPose) {
    mPlayer->AddClip("Nod", Slide("Head", {0, 4, 0}, {0, 4, 0}));
    // Each clip moves a joint that the other leaves alone. Halfway through the fade the head is at
    // 3, between the clip's 4 and the rest pose's 2, and the body at 4, between 0 and 8.
    mPlayer->AddClip("Lean", Slide("Body", {8, 0, 0}, {8, 0, 0}, WrapMode::Loop));
    // The first clip may be under way, end during the fade, or be over.
    for (const int head : {10, 55, 90}) {
        SCOPED_TRACE(head);
        mPlayer->Play("Nod");
        Step(head);
        mPlayer->CrossFade("Lean", 0.5f);
        Step(15);
        EXPECT_TRUE(IsNear(mHead->LocalPosition(), {0, 3, 0}));
        EXPECT_TRUE(IsNear(mBody->LocalPosition(), {4, 0, 0}));
        Step(15);
        EXPECT_FALSE(mPlayer->IsPlaying("Nod"));
        EXPECT_EQ(mPlayer->State("Nod")->Time(), 0);
        EXPECT_TRUE(IsNear(mHead->LocalPosition(), {0, 2, 0}));
    }
    // Once the fade is over no clip moves the head, so the player must stop writing its rest pose
    // over changes from outside.
    mHead->SetLocalPosition(kOne);
    Step();
    EXPECT_EQ(mHead->LocalPosition(), kOne);
}

TEST_F(Animation, RotationsBlendTheShortWay) {
    // Between 10 and 350 degrees the short way leads through 0, where the head looks straight
    // ahead. The long way would pass 180 and turn it round.
    for (const float angle : {10.0f, 350.0f}) {
        auto clip = MakeRef<AnimationClip>(1.0f, WrapMode::Loop);
        clip->Euler("Head", [&](float) { return Vector3(0, angle, 0); });
        mPlayer->AddClip(std::to_string(angle), clip);
        mPlayer->CrossFade(std::to_string(angle), 1);
        Step(30);
    }
    EXPECT_TRUE(IsNear(mHead->Forward(), kForward));
}

TEST_F(Animation, MessagesComeOnceALapEvenWhenTheOvershootIsDropped) {
    auto clip = MakeRef<AnimationClip>(0.51f);
    // Added out of order on purpose, since messages have to come by their time.
    clip->SendAt(0.51f, {"z"}).SendAt(0, {"a"}).SendAt(0.2f, {"m"});
    mPlayer->AddClip("Talk", clip);
    Ear* ear = mRoot->Add<Ear>();
    mPlayer->Play();
    Run(1);
    EXPECT_EQ(ear->Heard, "amz");

    ear->Heard.clear();
    mPlayer->SetWrapOfAll(WrapMode::Loop);
    mPlayer->Play();
    ClipState& state = *mPlayer->DefaultState();
    for (int frame = 0; frame < 70; ++frame) {
        // Throws away the part by which a lap was overrun. A lap takes 31 frames, so 70 frames
        // hold two full laps and 8 frames more, enough for the "a" at 0 but not for the "m" at
        // 0.2. A start already announced must not be sent again after the jump back.
        if (state.Time() > state.Length()) state.SetTime(0);
        Step();
    }
    EXPECT_EQ(ear->Heard, "amzamza");
}

TEST_F(Animation, AMessageMayDestroyThePlayer) {
    auto clip = Slide("Body", kZero, kOne);
    // Both messages fall into the same frame. The first one destroys the player while it is still
    // sending, so it must stop there and not go on to "late".
    clip->SendAt(0.1f, {"!"}).SendAt(0.1f, {"late"});
    mPlayer->AddClip("Vanish", clip);
    mRoot->Add<Ear>();
    mPlayer->Play();
    Run(0.5f);
    EXPECT_EQ(SceneNode::Find("Pony"), nullptr);
}

TEST_F(Animation, ADisabledStateHoldsAndResumesWhereItIsPut) {
    mPlayer->AddClip("Go", Slide("Body", kZero, {6, 0, 0}));
    mPlayer->Play();
    Step(10);
    ClipState& state = *mPlayer->DefaultState();
    state.SetEnabled(false);
    // A disabled state writes nothing, so a position set from outside stays.
    mBody->SetLocalPosition(kUp);
    Step(10);
    EXPECT_EQ(mBody->LocalPosition(), kUp);
    state.SetTime(0.5f);
    state.SetEnabled(true);
    Step(10);
    // Ten frames after 0.5 the time is 0.667, and 0.667 of 6 is 4. Enabling the state is enough to
    // go on; no new Play is needed.
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), {4, 0, 0}));

    Time::SetScale(0);
    Step(10);
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), {4, 0, 0}));
}

TEST_F(Animation, ClipsLoadOnFirstUseAndAClonePlaysItsOwnNodes) {
    int made = 0;
    Resources::Register("Clips/Go", [&] {
        ++made;
        return Slide("Body", kZero, {6, 0, 0});
    });
    mPlayer->AddClipByPath("Go", "Clips/Go");
    mPlayer->AddClipByPath("Lost", "Clips/Lost");
    Step();
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(mPlayer->Play("Lost"));
    // Sample poses the joints once and starts nothing, unlike Play.
    ASSERT_TRUE(mPlayer->Sample("Go", 0.5f));
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), {3, 0, 0}));
    EXPECT_FALSE(mPlayer->IsPlaying());

    mPlayer->Play();
    Step(10);
    // The clone is taken in the middle of playing and goes on from there: it reaches 2 after ten
    // more frames, while the stopped original stays at 1.
    SceneNode* twin = mRoot->Clone();
    mPlayer->Stop();
    Step(10);
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), {1, 0, 0}));
    EXPECT_TRUE(IsNear(twin->FindChild("Body")->LocalPosition(), {2, 0, 0}));
}

TEST_F(Animation, AStateMachineFollowsTriggersAndClipEnds) {
    auto* machine = mRoot->Add<ClipStateMachine>();
    machine->AddState("idle").AddState("show", Slide("Body", kZero, kUp)).AddState("finish");
    machine->OnTrigger("idle", "Show", "show").OnEnd("show", "finish").OnTrigger("finish", "Hide", "idle");

    machine->SetTrigger("Show");
    Run(0.5f);
    EXPECT_EQ(machine->CurrentState(), "show");
    Run(1);
    EXPECT_EQ(machine->CurrentStateHash(), ClipStateMachine::HashOf("Base Layer.finish"));
    // The state "finish" has no clip, so the pose in which "show" ended stays.
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), kUp));

    mRoot->SetActive(false);
    machine->SetTrigger("Hide");
    // Reactivation puts the machine back to its first state and the body back to its rest pose at
    // once. The "Hide" set meanwhile is not used up by this, since "idle" does not listen for it.
    mRoot->SetActive(true);
    EXPECT_EQ(machine->CurrentState(), "idle");
    EXPECT_TRUE(IsNear(mBody->LocalPosition(), kZero));

    // The early trigger waits for its state; the other is used up.
    machine->SetTrigger("Show");
    // "show" takes one second, then "finish" finds "Hide" waiting and returns to "idle". "Show"
    // was spent on the first change, so the round does not begin again.
    Run(1.5f);
    EXPECT_EQ(machine->CurrentState(), "idle");
}

}  // namespace
}  // namespace fw
