/*
 * Plays short clips on one scene node and checks when their completion is reported, how often and
 * under which name. The fixture builds the node with a clip player and an entity and records each
 * named completion as text. Other tests send messages to a node, as a clip would, and watch the
 * result on a follower, a particle effect or the wings. Time moves only through Run, in seconds,
 * and Step, in frames.
 */
#include <gmock/gmock.h>

#include "core/animation/AniEventReceiver.h"
#include "core/animation/Entity.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

using testing::ElementsAre;

class Entities : public EngineTest {
protected:
    Entities() {
        mEntity->OnAnimationCompletedWithName.Add(nullptr,
                                                  [this](const std::string& name, Entity*, int loops) {
                                                      // Joins the clip's name and the loop count, so "a2"
                                                      // stands for the second completed loop of a.
                                                      mHeard.push_back(name + std::to_string(loops));
                                                  });
    }

    // Members are set up in the order of their declaration, so the node has to stay above the
    // parts that are added to it.
    SceneNode* mNode = SceneNode::Create();
    ClipPlayer* mClips = plain::AddClips(*mNode, {"a", "b"});
    Entity* mEntity = mNode->Add<Entity>();
    std::vector<std::string> mHeard;
};

TEST_F(Entities, ALoopCompletesOnceEachTimeAtItsThreshold) {
    mEntity->PlayAnimation("a", WrapMode::Loop, 0, 0.9f);
    Run(0.85f);
    EXPECT_TRUE(mHeard.empty());
    Run(1);
    EXPECT_THAT(mHeard, ElementsAre("a1"));
    // With a loop of 1 s the reports are due at 0.9, 1.9 and 2.9 s of clip time. The first two
    // runs end at 0.85 and 1.85. At double speed 0.7 s add 1.4, which reaches 3.25 and passes the
    // last two marks.
    mEntity->SetAnimationSpeed(2);
    Run(0.7f);
    EXPECT_THAT(mHeard, ElementsAre("a1", "a2", "a3"));
}

TEST_F(Entities, AStoppedClipCompletesOnEverySecondFrameUntilAKnownOneIsPlayed) {
    mEntity->PlayAnimation("a", 0, 0.9f);
    Run(1.2f);
    mEntity->PlayAnimation("unknown", 0, 0.9f);
    const std::size_t before = mHeard.size();
    Step(10);
    // The unknown name does not replace the finished clip, which goes on reporting at every second
    // frame: 5 reports in 10 frames.
    EXPECT_EQ(mHeard.size(), before + 5);
    EXPECT_EQ(mEntity->AnimationSchedule(), 1);
}

TEST_F(Entities, AListenerThatPlaysOnChangesWhatTheNextOneHears) {
    // This listener is called before the one that passes on the name. By then b is playing, so the
    // end of a is heard as "b0". The run stops before b itself can finish.
    mEntity->OnAnimationCompleted.Add(nullptr, [this] { mEntity->PlayAnimation("b", 0, 0.9f); });
    mEntity->DelayPlayAnimation(0.5f, "a", WrapMode::Once);
    Run(1.5f);
    EXPECT_THAT(mHeard, ElementsAre("b0"));
}

TEST_F(Entities, ClipMessagesCarryAFollowerAndResumeItAtTheGivenFrame) {
    SceneNode* hand = SceneNode::Create("Hand", mNode);
    SceneNode* home = SceneNode::Create();
    SceneNode* follower = SceneNode::Create("Follower", home);
    ClipPlayer* clips = plain::AddClips(*follower, {"bob"});
    clips->Play();
    mNode->Add<AniEventReceiver>()->FollowTarget = follower;

    // The attempt with a missing node comes first, so the return home at the end also shows that
    // it did not upset the remembered parent.
    mNode->Send({"AER_ChangeFollowTargetParent", "Foot"});
    EXPECT_TRUE(mLog.Contains("下没有找到 Foot结点"));
    mNode->Send({"AER_ChangeFollowTargetParent", "Hand"});
    EXPECT_EQ(follower->Parent(), hand);
    EXPECT_FALSE(clips->IsPlaying());
    mNode->Send({.Name = "AER_RestoreFollowTargetParent", .Number = 0.45f});
    EXPECT_EQ(follower->Parent(), home);
    EXPECT_TRUE(clips->IsPlaying());
    // The 0.45 in the message is not taken as seconds: it comes out as 0.75, which is 45 / 60.
    EXPECT_NEAR(clips->DefaultState()->Time(), 0.75f, 1e-4f);
}

TEST_F(Entities, ClipMessagesStartAnEffectAndRemoveItFiveSecondsAfterItsStop) {
    Resources::RegisterTemplate("Particles/AnimationEffects/Dust", [](SceneNode& root) {
        // The effect must not start by itself, or the check for emission would prove nothing about
        // the message.
        root.Add<ParticleSystem>()->Settings.PlaysOnWake = false;
    });
    mNode->Add<AniEventReceiver>();
    mNode->Send({"AER_PlayEffect", "Dust"});
    // A handle turns false once its object is destroyed, so it can still be asked after the effect
    // has been removed.
    const Handle<ParticleSystem> dust = mNode->GetInChildren<ParticleSystem>();
    ASSERT_TRUE(dust && dust->IsEmitting());
    mNode->Send({"AER_StopEffect"});
    Run(4.9f);
    EXPECT_TRUE(dust);
    Run(0.2f);
    EXPECT_FALSE(dust);
}

TEST_F(Entities, TheWatcherReportsEachStretchOfPlayOnce) {
    struct Counter : Component {
        void HandleMessage(const Message& message) override { Count += message.Name == "Done"; }
        int Count = 0;
    };
    const auto* counter = ToolUtils::CreateSceneNode<Counter>();
    auto* watcher = mNode->Add<ZuAnimationEventDelegate>();
    watcher->EventTarget = counter->Node();
    watcher->OnAnyAnimationCompleteMethod = "Done";
    for (const bool looksAway : {false, true, false}) {
        mClips->Play("a");
        Run(0.5f);
        // In the second round the clip ends 1 s after its start, inside the pause from 0.5 to 1.3
        // s, and that end goes unreported. Three rounds therefore give two messages.
        if (looksAway) watcher->PauseCheckOnce(0.8f);
        Run(1);
    }
    EXPECT_EQ(counter->Count, 2);
}

TEST_F(Entities, AClipMessageLoopsTheBodyAndTheWingsThatGoWithIt) {
    SceneNode* body = SceneNode::Create();
    const ClipPlayer* bodyClips = plain::AddClips(*body, {"0009_Fly_Idle", "0016_Fly_Turnback"});
    body->Add<AnimatorEventReceiver>()->BehaviourTarget = body;
    mClips->AddClip("flySlow", MakeRef<AnimationClip>(1.0f));
    // The message goes to the body alone; the wings are found through this field.
    GameManager::Instance().mCurrentWings = mEntity;

    // The second clip has none of the wings to go with it, so they beat on.
    for (const char* clip : {"0009_Fly_Idle", "0016_Fly_Turnback"}) {
        body->Send({"AER_PlayAnimation", clip});
        // Longer than the wings' clip of 1 s, so it can still be playing only if it loops.
        Run(1.5f);
        EXPECT_TRUE(bodyClips->IsPlaying(clip) && mEntity->IsPlaying("flySlow")) << clip;
    }
    EXPECT_EQ(mLog.Count("的翅膀名字"), 1);
}

}  // namespace
}  // namespace fw
