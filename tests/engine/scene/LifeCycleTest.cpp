/*
 * Checks the order in which components wake, start, update and end, and what becomes of nodes
 * through destruction, cloning and scene loads. The order tests hang probes on nodes, advance
 * frames with Step and compare the text that the hooks left in the shared trace. Taking the trace
 * empties it, so a test can set aside what its preparation caused and then judge one phase alone.
 * The other tests read handles, the log, root names or build counts instead.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

using LifeCycleTest = EngineTest;

TEST_F(LifeCycleTest, ASceneIsWholeBeforeItWakesInTreeOrder) {
    bool linkWasSet = false;
    Scenes::Register("Test", [&] {
        // The nodes are made in the order a, c, b, and the probe on a comes last of all, so the
        // expected a, b, c can only come from the tree.
        SceneNode* first = SceneNode::Create("a");
        Probe* last = Probe::On("c");
        Probe::On("b", first);
        Probe* probe = first->Add<Probe>();
        // The pointer is captured by value because this local is gone once the builder returns,
        // while the hook runs later.
        probe->During["Awake"] = [&, probe] { linkWasSet = probe->Link != nullptr; };
        probe->Link = last->Node();
    });
    Scenes::Load("Test");
    // Load has run no hook by now; the waking happens within the next Step.
    EXPECT_EQ(Probe::TakeTrace(), "");
    Step();
    EXPECT_TRUE(linkWasSet);
    EXPECT_EQ(Probe::TakeTrace(),
              "a.Awake a.Enable b.Awake b.Enable c.Awake c.Enable a.Start b.Start c.Start "
              "a.Physics b.Physics c.Physics a.Update b.Update c.Update a.Late b.Late c.Late ");
}

TEST_F(LifeCycleTest, AFrameRunsItsStagesInOrder) {
    Probe* probe = Probe::On("a");
    probe->CallAfter("call", 0, [&] { probe->Note("Call"); });
    Tweens::Timer(probe, 0).OnComplete([&] { probe->Note("Tween"); });
    // The probe is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // frame, but the lambda object dies at the end of this statement, before the routine resumes.
    probe->StartRoutine([](Probe* self) -> Routine {
        co_await Wait::EndOfFrame();
        self->Note("End");
    }(probe));
    // A node made in mid-frame wakes at once. Destroy leaves it alive long enough to get its
    // Start, and it goes only after that, still ahead of the end-of-frame routines.
    probe->During["Update"] = [] { Probe::On("new")->Node()->Destroy(); };
    Probe::TakeTrace();
    Step();
    EXPECT_EQ(Probe::TakeTrace(),
              "a.Start a.Physics a.Update new.Awake new.Enable a.Call a.Tween a.Late new.Start new.Disable "
              "new.Destroy a.End ");
}

TEST_F(LifeCycleTest, WakingAndStartingWaitForAnActiveNode) {
    SceneNode* parent = SceneNode::Create("parent");
    parent->SetActive(false);
    Probe* probe = Probe::On("a", parent);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "");

    // No frame passes between these two calls, so Awake, Enable and Disable must come from
    // SetActive itself. Start is left out because it waits for a frame that finds the node active.
    parent->SetActive(true);
    parent->SetActive(false);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "a.Awake a.Enable a.Disable ");

    // Awake does not come a second time, and Start comes now, once; the toggling of the component
    // further down brings neither back.
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "a.Enable a.Start a.Physics a.Update a.Late ");

    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "a.Disable a.Enable a.Physics a.Update a.Late ");
}

TEST_F(LifeCycleTest, MessagesReachDisabledComponentsButNotInactiveNodes) {
    Probe* probe = Probe::On("a");
    probe->SetEnabled(false);
    Probe::TakeTrace();
    probe->Node()->Send({"Heard"});
    probe->Node()->SetActive(false);
    probe->Node()->Send({"Unheard"});
    EXPECT_EQ(Probe::TakeTrace(), "a.Heard ");
}

TEST_F(LifeCycleTest, ANodeMayBeDestroyedAtOnceFromItsOwnUpdate) {
    Probe* killer = Probe::On("a");
    // A handle is used because this probe dies with its parent, and a handle can be asked about
    // that afterwards.
    const Handle<Probe> victim = Probe::On("b", killer->Node());
    Step();
    killer->During["Update"] = [&] {
        // The children go at once along with the node, so b has had its Physics but never gets its
        // Update. The killer's own memory must last until its hook returns, as Note still reads
        // the node's name. A probe added beneath the dead node leaves no trace and no node behind.
        killer->Node()->DestroyNow();
        EXPECT_FALSE(victim);
        killer->Note("StillReadable");
        Probe::On("orphan", killer->Node());
    };
    Probe::TakeTrace();
    Step(2);
    EXPECT_EQ(Probe::TakeTrace(),
              "a.Physics b.Physics a.Update a.Disable a.Destroy b.Disable b.Destroy a.StillReadable ");
    EXPECT_EQ(SceneNode::Count(), 0);
}

TEST_F(LifeCycleTest, AStaleHandleStaysEmptyWhenItsSlotIsReusedAndStopsWhenUsed) {
    const Handle<SceneNode> stale = SceneNode::Create();
    stale->DestroyNow();
    // The new node gets the same index, so the index alone cannot tell whether a handle is stale.
    EXPECT_EQ(SceneNode::Create()->Id().Index, stale.Id().Index);
    EXPECT_FALSE(stale);
    // The threadsafe style runs the test binary afresh for the death check instead of going on
    // from a bare fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(stale->SetName("x"), "empty handle to a fw::SceneNode");
}

TEST_F(LifeCycleTest, WhatAHookThrowsIsLoggedAndSparesTheOthers) {
    Probe::On("a")->During["Start"] = [] { throw std::runtime_error("boom"); };
    Probe::On("b");
    Step();
    EXPECT_TRUE(mLog.Contains("Unhandled error: boom"));
    EXPECT_NE(Probe::Trace.find("b.Start"), std::string::npos);
}

TEST_F(LifeCycleTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    SceneNode* outsider = SceneNode::Create("outsider");
    Probe* top = Probe::On("top");
    Probe* part = Probe::On("part", top->Node());
    top->Link = part->Node();
    part->Link = outsider;
    part->Node()->SetLocalPosition({1, 2, 3});
    Probe::TakeTrace();

    // The copy is placed beneath a part of its own original, so the copying must not run into the
    // copy it is making.
    SceneNode* copy = top->Node()->Clone(part->Node());
    EXPECT_EQ(Probe::TakeTrace(), "top.Awake top.Enable part.Awake part.Enable ");
    EXPECT_EQ(copy->Get<Probe>()->Link, copy->Child(0));
    EXPECT_EQ(copy->Child(0)->Get<Probe>()->Link, outsider);
    EXPECT_EQ(top->Link, part->Node());
    // The part stands at {1, 2, 3}, the copied top sits at its origin, and the copied part adds
    // {1, 2, 3} again, which gives {2, 4, 6}.
    EXPECT_TRUE(IsNear(copy->Child(0)->Position(), {2, 4, 6}));
}

TEST_F(LifeCycleTest, ALoadReplacesAllButKeptNodesAndAnAdditiveOneNothing) {
    Scenes::Register("One", [] { SceneNode::Create("one"); });
    Scenes::Register("Extra", [] { SceneNode::Create("extra"); });
    SceneNode::Create("kept")->KeepAcrossScenes();
    // This node is born while the old scene is being torn down, and it must be swept away with it.
    Probe::On("old")->During["Destroy"] = [] { SceneNode::Create("leftover"); };
    Scenes::Load("One");
    Scenes::LoadAdditive("Extra");
    // An unknown name is logged and changes nothing: the nodes and the current scene stay those of
    // "One".
    Scenes::Load("Nowhere");
    Step();
    std::string names;
    for (const SceneNode* root : SceneNode::Roots()) names += root->Name() + " ";
    EXPECT_EQ(names, "kept one extra ");
    EXPECT_EQ(Scenes::Current(), "One");
    EXPECT_TRUE(mLog.Contains("no scene named \"Nowhere\""));
}

TEST_F(LifeCycleTest, ABackgroundLoadBuildsOneHeavyAssetEachFrame) {
    int built = 0;
    // The comma counts the build first and then returns the new asset.
    for (const char* path : {"a", "b"}) Resources::Register(path, [&] { return ++built, MakeRef<Asset>(); });
    // The list names the assets to build ahead. The first two frames build one each and the third
    // finishes the load; the builder's own request for "a" finds it ready, so the count stays at
    // 2.
    Scenes::Register("Big", [] { Resources::LoadAsset("a"); }, {"a", "b"});
    const auto load = Scenes::LoadInBackground("Big");
    Step();
    EXPECT_EQ(built, 1);
    Step();
    EXPECT_FALSE(load->IsDone);
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace fw
