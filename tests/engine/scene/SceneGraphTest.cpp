/*
 * Checks node look-ups, transforms, shared assets and events. The first three need the engine
 * fixture, while the event tests stand alone and use plain objects as listener owners. Handles
 * serve to see whether an asset is gone without keeping it alive.
 */
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

using SceneGraphTest = EngineTest;

TEST_F(SceneGraphTest, GlobalLookUpsStartAtActiveNodesOnly) {
    SceneNode* hidden = SceneNode::Create("A");
    SceneNode::Create("B", hidden);
    hidden->SetActive(false);
    SceneNode* a = SceneNode::Create("A", SceneNode::Create("Root"));
    SceneNode* b = SceneNode::Create("B", a);
    SceneNode* c = SceneNode::Create("C", b);
    b->SetActive(false);

    EXPECT_EQ(SceneNode::Find("A"), a);
    // An inactive node cannot be where a search starts, but a path may lead through one, as the
    // next look-up does. Each step of a path must be a direct child, so "A/C" finds nothing.
    EXPECT_EQ(SceneNode::Find("B"), nullptr);
    EXPECT_EQ(SceneNode::Find("A/B/C"), c);
    EXPECT_EQ(SceneNode::Find("A/C"), nullptr);
}

TEST_F(SceneGraphTest, TransformsFollowTheirParentsAndSurviveReparenting) {
    SceneNode* parent = SceneNode::Create();
    SceneNode* child = SceneNode::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    // The child itself is not touched below, yet its version must change when its parent moves.
    const auto version = child->TransformVersion();
    parent->SetLocalTransform({10, 0, 0}, FromEuler(0, 90, 0), Vector3(2));
    EXPECT_NE(child->TransformVersion(), version);
    // The child's {0, 0, 1} is doubled to {0, 0, 2}, turned by 90 degrees to {2, 0, 0} and moved
    // by 10, which gives 12.
    EXPECT_TRUE(IsNear(child->Position(), {12, 0, 0}));
    EXPECT_TRUE(IsNear(child->ToLocal(child->ToWorld({1, 2, 3})), {1, 2, 3}));

    SceneNode* mirror = SceneNode::Create();
    mirror->SetLocalScale({-4, 4, 4});
    child->SetParent(nullptr);
    EXPECT_TRUE(IsNear(child->LocalScale(), Vector3(2)));
    EXPECT_TRUE(IsNear(child->Forward(), kRight));
    // Changing the parent keeps the place in the world, even under a mirrored scale: x = 12
    // becomes a local -3, as -3 * -4 = 12.
    child->SetParent(mirror);
    EXPECT_TRUE(IsNear(child->Position(), {12, 0, 0}));

    // A scale of zero has no inverse, so no local position could reach {1, 1, 1}; the result must
    // be zero and not infinite.
    mirror->SetLocalScale(kZero);
    child->SetPosition({1, 1, 1});
    EXPECT_TRUE(IsNear(child->LocalPosition(), kZero));

    // The child already hangs below the mirror, so this would close a loop in the tree; the call
    // leaves the mirror a root.
    mirror->SetParent(child);
    EXPECT_EQ(mirror->Parent(), nullptr);
}

TEST_F(SceneGraphTest, AssetsAreSharedUntilNothingUsesThem) {
    struct Holder : Asset {
        Ref<Asset> Part = Resources::SharedAsset("part", [] { return MakeRef<Asset>(); });
    };
    Resources::Register("Things/Whole", [] { return MakeRef<Holder>(); });
    Resources::RegisterTemplate("ThingsElsewhere/Lamp", [](SceneNode&) {});
    // The folder name must match as a whole: "ThingsElsewhere" begins with the same letters but is
    // not listed.
    EXPECT_EQ(Resources::List("Things"), std::vector<std::string>{"Things/Whole"});
    EXPECT_EQ(Resources::Instantiate("ThingsElsewhere/Lamp")->Name(), "Lamp");
    EXPECT_EQ(Resources::Instantiate("Things/Whole"), nullptr);

    auto whole = Resources::Load<Holder>("Things/Whole");
    // The handle does not count as a use, so the holder's reference is the only one keeping the
    // part alive.
    const Handle<Asset> part = whole->Part.get();
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<Holder>("Things/Whole"), whole);
    whole.reset();
    // One call frees the holder and also the part that only the holder was using.
    Resources::ReleaseUnused();
    EXPECT_FALSE(part);

    EXPECT_EQ(Resources::Instantiate("No/Such"), nullptr);
    EXPECT_EQ(Resources::LoadAsset("No/Such"), nullptr);
    // The path was asked for twice, but its absence is logged once.
    EXPECT_EQ(mLog.Count("Missing asset: No/Such"), 1);
}

TEST(EventTest, SurvivesListenersThatAddRemoveAndDestroy) {
    auto event = std::make_unique<Event<void()>>();
    auto doomed = std::make_unique<Object>();
    const Object removed;
    std::string heard;
    // The listener captures its own id by reference, which works because the id is set before the
    // first Raise.
    const ListenerId first = event->Add(nullptr, [&] {
        heard += "first ";
        event->Remove(first);
        event->Remove(&removed);
        doomed.reset();
        // A listener added during a Raise is not heard until the next one. There this one destroys
        // the event in the middle of its round, so "too-late" must never be reached.
        event->Add(nullptr, [&] { heard += "added ", event.reset(); });
        event->Add(nullptr, [&] { heard += "too-late "; });
    });
    event->Add(&removed, [&] { heard += "removed "; });
    event->Add(doomed.get(), [&] { heard += "doomed "; });
    event->Add(nullptr, [&] { heard += "last "; });

    event->Raise();
    EXPECT_EQ(heard, "first last ");
    event->Raise();
    EXPECT_EQ(heard, "first last last added ");
}

TEST(EventTest, GivesTheLastListenersResult) {
    Event<bool(int)> event;
    EXPECT_FALSE(event.Raise(1));
    event.Add(nullptr, [](int) { return true; });
    event.Add(nullptr, [](int value) { return value > 1; });
    // The first listener says true, but the last one finds 1 > 1 false, and the last answer
    // counts.
    EXPECT_FALSE(event.Raise(1));
    EXPECT_TRUE(event.Raise(2));
}

}  // namespace
}  // namespace fw
