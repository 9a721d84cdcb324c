/*
 * Plays through touch gestures on three pieces: an interface item that is dragged, a prop that is
 * tapped and a scroll container that is pulled past its edge. Gestures are given in pixels, mostly
 * computed from world points through the fixture's camera. A piece is stepped once after it is set
 * up, so that it has started before the first touch.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "tests/toolkit/WorldPiecesTest.h"
#include "toolkit/scroll/QScrollview.h"
#include "toolkit/touch/DragItem.h"
#include "toolkit/touch/TouchObject.h"

namespace fw {
namespace {

using TouchPiecesTest = WorldPiecesTest;

TEST_F(TouchPiecesTest, ADragItemJumpsUnderTheFingerKnowsItsTargetAndGoesBack) {
    Sprite* sprite = Sprite::Create(UiRoot::Create()->Node(), "tip002");
    auto* item = sprite->Node()->Add<DragItem>();
    item->IsAutoMoveToCenter = true;
    item->TouchSpriteName = "tip001";
    item->GobackSpriteName = "cow_hand";
    item->GobackSpriteAlpha = 0.5f;
    SceneNode* target = ShowSolid(kit::Sphere(0.5f));
    target->SetPosition({4, 0, 0});
    Step();

    // The middle of the screen is (640, 360), so the finger is 30 to the right of the item's
    // centre, and the item moves by that much.
    Press({670, 360});
    Run(0.2f);
    EXPECT_TRUE(IsNear(item->Node()->LocalPosition(), {30, 0, 0}, 0.1f));
    EXPECT_EQ(item->Node()->LocalScale(), kOne);
    EXPECT_EQ(sprite->SpriteName(), "tip001");
    // The target is at x = 4, far from the finger, so both hit tests must fail here and succeed
    // once the finger has moved there.
    EXPECT_FALSE(item->IsTriggerPointsHitSceneNode(target));
    EXPECT_FALSE(item->IsTriggerPointsInCircularRegionByScreenCoord(target, 50));

    MoveTo(PixelOf(target->Position()), 0.5f);
    EXPECT_TRUE(item->IsTriggerPointsHitSceneNode(target));
    EXPECT_TRUE(item->IsTriggerPointsInCircularRegionByScreenCoord(target, 50));

    Release();
    Run(1);
    EXPECT_TRUE(IsNear(item->Node()->LocalPosition(), kZero));
    EXPECT_EQ(sprite->SpriteName(), "cow_hand");
    EXPECT_EQ(sprite->Alpha(), 0.5f);
}

TEST_F(TouchPiecesTest, ATappedPropSpreadsItsPlaysOverItsPauses) {
    // Gives a node a clip of half a second, which sets the pace of the counts below.
    const auto hopper = [](SceneNode* node) {
        node->Add<ClipPlayer>()->AddClip("Hop", MakeRef<AnimationClip>(0.5f));
        return node;
    };
    SceneNode* node = hopper(SceneNode::Create());
    // Made without a collider of its own; a tap on it must still reach the prop on its parent,
    // while a tap at the parent's empty origin must not.
    SceneNode* part = Show(kit::Sphere(0.5f));
    part->SetPosition({2, 0, 0});
    part->SetParent(node);
    SceneNode* follower = hopper(SceneNode::Create());
    auto* prop = node->Add<TouchObject>();
    prop->AnimationName = "Hop";
    prop->FollowObjects = {{follower, "Hop"}};
    prop->LoopNum = 3;
    prop->LoopDelay = 1;
    Step();

    Tap(PixelOf(kZero));
    EXPECT_EQ(prop->PlayedNum, 0);
    Tap(PixelOf({2, 0, 0}));
    EXPECT_TRUE(follower->Get<ClipPlayer>()->IsPlaying());
    Run(1.2f);
    // By 1.2 seconds two plays are counted and the prop is resting; by 1.7 the third is running,
    // and ten more seconds add no fourth.
    EXPECT_EQ(prop->PlayedNum, 2);
    EXPECT_FALSE(prop->IsPlaying());
    Run(0.5f);
    EXPECT_TRUE(prop->IsPlaying());
    Run(10);
    EXPECT_EQ(prop->PlayedNum, 3);
    EXPECT_EQ(mLog.Count("Common:003"), 3);
}

TEST_F(TouchPiecesTest, TheScrollContainerFollowsAndSpringsBackToItsEdges) {
    auto* view = SceneNode::Create()->Add<QScrollview>();
    view->ContainerSize = {2, 2};
    // Zero in y locks that direction, so the pull to (3, 1) moves the grid by 3 in x alone.
    view->DragScale = {1, 0};
    SceneNode* grid = view->Node()->FindChild("lsv__Grid");
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        SceneNode* item = SceneNode::Create("Item", grid);
        item->SetLocalPosition({x, 0, 0});
        item->Add<BoxCollider>();
        item->Add<QScrollviewDragItem>();
    }
    // Called after the items are added, since the scroll range depends on where they are.
    view->Refresh();
    Step();

    Press(PixelOf(kZero));
    MoveTo(PixelOf({3, 1, 0}), 0.3f);
    Run(1);
    // While held, the grid may be pulled beyond its edge; it springs back only on release.
    EXPECT_TRUE(IsNear(grid->LocalPosition(), {3, 0, 0}, 0.01f));
    Release();
    Run(3);
    // The container reaches from -1 to 1. The item at -2 comes to rest on its left edge with an
    // offset of 1, and the item at 2 on its right edge with -1.
    EXPECT_TRUE(IsNear(grid->LocalPosition(), {1, 0, 0}, 0.01f));
    view->MoveToBottom();
    Run(3);
    EXPECT_TRUE(IsNear(grid->LocalPosition(), {-1, 0, 0}, 0.01f));
}

}  // namespace
}  // namespace fw
