/*
 * Checks how a draggable object answers touches: the lift on a press, the drag, the click and the
 * way home. Most tests share one interface item whose events each append a word to a string, so a
 * single comparison proves both which events came and in what order. Position, scale and depth are
 * then read from the node to see that a press was fully undone. Several tests break the normal
 * course by disabling, hiding or removing the object under the finger.
 */
#include "core/GameLayers.h"
#include "engine/platform/Screen.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

const Vector2 kMiddle{640, 360};

class Dragging : public EngineTest {
protected:
    Dragging() {
        Listen(mItem->OnTouchBegin, "begin ");
        Listen(mItem->OnMoveBegin, "move ");
        Listen(mItem->OnMoveEnd, "moved ");
        Listen(mItem->OnTouchEnd, "end ");
        Listen(mItem->OnClick, "click ");
        Listen(mItem->OnGoBack, "back ");
        Step();
    }

    // The result is the handler's answer to the object. True from OnTouchBegin holds back the
    // lift, and true from OnTouchEnd holds back the go-back. An extra listener with an empty word
    // changes that answer without changing what is recorded.
    void Listen(Event<DragObject::EventTouchBegin>& event, const char* word, bool result = false) {
        event.Add(nullptr, [=, this](DragObject*) {
            mHeard += word;
            return result;
        });
    }
    int Depth() const { return mNode->Get<Widget>()->Depth(); }

    // The order of these members matters: the item is built under the root, and mNode is read from
    // the item.
    SceneNode& mRoot = *plain::BuildCameras();
    DragObject* mItem = plain::Touchable<DragObject>(mRoot, "Item");
    SceneNode* mNode = mItem->Node();
    std::string mHeard;
};

TEST_F(Dragging, ATapLiftsClicksAndReturns) {
    Press(kMiddle);
    Run(0.2f);
    // A press raises the node by 20, scales it by 1.1 and adds one to its depth of 10. All of this
    // has to be gone after the release.
    EXPECT_TRUE(IsNear(mNode->LocalPosition(), {0, 20, 0}));
    EXPECT_TRUE(IsNear(mNode->LocalScale(), {1.1f, 1.1f, 1}));
    EXPECT_EQ(Depth(), 11);
    Release();
    Run(0.4f);
    EXPECT_EQ(mHeard, "begin end click back ");
    EXPECT_TRUE(IsNear(mNode->LocalPosition(), kZero));
    EXPECT_TRUE(IsNear(mNode->Up(), kUp));
    EXPECT_EQ(Depth(), 10);
}

TEST_F(Dragging, APressDuringTheGoBackFinishesItFirst) {
    Tap(kMiddle);
    // The second press comes while the item is still on its way home. The go-back is completed
    // first, so "back" is heard before the new "begin", the start position is home and not a point
    // on the way, and the depth is 11 rather than 12.
    Press(kMiddle);
    EXPECT_EQ(mHeard, "begin end click back begin ");
    EXPECT_TRUE(IsNear(mItem->StartPos(), kZero));
    EXPECT_EQ(Depth(), 11);
}

TEST_F(Dragging, EachPressIsUndoneOnceHoweverItsGoBackStarts) {
    // Sent home while still held, and then let go, several times: no depth drifts and one go-back is heard.
    for (int time = 0; time < 3; ++time) {
        mHeard.clear();
        Press(kMiddle);
        Run(0.2f);
        // GoBack starts while the finger is still down, and the release would start another. End
        // and click are still heard, but back only once, and the depth is lowered once.
        mItem->GoBack(false);
        Release();
        Run(0.4f);
        EXPECT_EQ(mHeard, "begin end click back ");
        EXPECT_EQ(Depth(), 10);
        EXPECT_TRUE(IsNear(mNode->LocalPosition(), kZero));
    }

    // A release that keeps the node where it is leaves it raised; the next go-back undoes both presses.
    Listen(mItem->OnTouchEnd, "", true);
    Tap(kMiddle);
    Press(kMiddle);
    // The first press left its step of depth behind, so two presses give 10 + 2 = 12. One go-back
    // then has to take off both.
    EXPECT_EQ(Depth(), 12);
    // Clearing removes the veto, so the coming release sends the item home again. It also removes
    // the recording listener, which no longer matters here.
    mItem->OnTouchEnd.Clear();
    Release();
    Run(0.4f);
    EXPECT_EQ(Depth(), 10);
}

TEST_F(Dragging, DisabledWhileHeldItComesBackAtRestAndKeepsItsHome) {
    for (const bool drags : {false, true}) {
        mHeard.clear();
        Press(kMiddle);
        Run(0.2f);
        // Disabling ends the touch with a go-back and without end or click. The second pass also
        // drags on after that, and the item must not follow.
        mItem->SetEnabled(false);
        if (drags) MoveTo(kMiddle + Vector2(100, 0), 0.1f);
        Release();
        Run(0.4f);
        EXPECT_EQ(mHeard, "begin back ");
        EXPECT_TRUE(IsNear(mNode->LocalPosition(), kZero));
        EXPECT_TRUE(IsNear(mNode->LocalScale(), kOne));
        EXPECT_TRUE(IsNear(mNode->Up(), kUp));
        EXPECT_EQ(Depth(), 10);

        mItem->SetEnabled(true);
        Press(kMiddle);
        // The start values are taken anew at a press; if the item had stopped halfway, that place
        // would become its home here.
        EXPECT_TRUE(IsNear(mItem->StartPos(), kZero));
        EXPECT_TRUE(IsNear(mItem->StartScale(), kOne));
        Release();
        Run(0.4f);
    }
}

TEST_F(Dragging, HandlersVetoTheLiftAndTheGoBackAndTheNodeFollowsInInterfaceUnits) {
    // The screen is now half the size of the interface, so one pixel is two units and the 100
    // pixel drag below must move the node by 200.
    Screen::Resize(640, 360);
    Listen(mItem->OnTouchBegin, "", true);
    Listen(mItem->OnTouchEnd, "", true);
    for (const bool smooth : {false, true}) {
        mItem->IsSmoothMove = smooth;
        mNode->SetLocalPosition(kZero);
        mHeard.clear();
        Press({320, 180});
        MoveTo({420, 180}, 0.1f);
        // Gives the smoothed move time to catch up with the finger before the release.
        Run(0.2f);
        Release();
        Run(0.5f);
        EXPECT_TRUE(IsNear(mNode->LocalPosition(), {200, 0, 0}, 0.1f));
        EXPECT_EQ(mHeard, "begin move moved end click ");
    }
}

TEST_F(Dragging, ADisabledObjectSwallowsItsTouch) {
    mItem->SetEnabled(false);
    Press(kMiddle);
    // Enabling the object in the middle of a touch must not let it join that touch, so neither the
    // move nor the release is heard.
    mItem->SetEnabled(true);
    MoveTo({700, 360}, 0.1f);
    Release();
    EXPECT_EQ(mHeard, "");
}

TEST_F(Dragging, ATouchCanBeHandedToAnotherNode) {
    auto* icon = plain::Touchable<DragObject>(mRoot, "Icon", {-300, 0});
    mItem->NoTouchEffect = true;
    icon->OnTouchBegin.Add(nullptr, [this](DragObject* sender) {
        // The icon gives up its touch and the item takes it over. The item then follows the
        // finger's movement and does not jump to it: 100 pixels up moves it from 0 to 100,
        // although the finger is over the icon's place 300 to the left.
        mItem->OccupyEventFocus(sender->RemoveEventFocus());
        return true;
    });
    Press({340, 360});
    MoveTo({340, 460}, 0.1f);
    EXPECT_TRUE(IsNear(mNode->LocalPosition(), {0, 100, 0}, 0.1f));
    Release();
    EXPECT_EQ(mHeard, "begin move moved end ");
    EXPECT_TRUE(IsNear(icon->Node()->LocalPosition(), {-300, 0, 0}));
}

TEST_F(Dragging, AWorldObjectStaysUnderTheFingerInFrontOfItsSurface) {
    // The shared item lies in the middle of the screen and would take the press meant for the toy.
    mNode->SetActive(false);
    // The wall at depth 10 is the surface the drag is measured on; the toy at depth 5 must keep
    // its own distance in front of it.
    auto* wall = ToolUtils::CreateSceneNode<BoxCollider>();
    wall->Node()->SetLayer(kDragSurfaceLayer);
    wall->SetCenter({0, 0, 10});
    wall->SetSize({50, 50, 0});
    SceneNode* toy = ToolUtils::CreateSceneNode<BoxCollider>()->Node();
    toy->SetPosition({0, 0, 5});
    toy->Add<DragObject>()->NoTouchEffect = true;

    Press(kMiddle);
    MoveTo({660, 360});
    Step();
    // Measured after the drag is under way, so that its first 20 pixels do not count. From 660 to
    // 860 the toy has to cover the same 200 pixels as the finger.
    const float before = Camera::Main()->WorldToScreen(toy->Position()).x;
    MoveTo({860, 360}, 0.2f);
    EXPECT_NEAR(Camera::Main()->WorldToScreen(toy->Position()).x - before, 200, 2);
    EXPECT_NEAR(toy->Position().z, 5, 1e-3f);
}

TEST_F(Dragging, HiddenUnderAFingerItComesBackAtRestAndTakesTheNextTouch) {
    Press(kMiddle);
    MoveTo(kMiddle + Vector2(200, 0), 0.3f);
    // Hidden in the middle of a drag, the node gets no release of its own, so the position and the
    // depth must be restored by the hiding or by the return.
    mNode->SetActive(false);
    Release();
    mNode->SetActive(true);
    Step(2);
    EXPECT_TRUE(IsNear(mNode->LocalPosition(), kZero));
    EXPECT_EQ(Depth(), 10);

    mHeard.clear();
    Tap(kMiddle);
    EXPECT_EQ(mHeard, "begin end click ");
}

TEST_F(Dragging, RemovedUnderAFingerItSlidesAwayAndHearsNoMore) {
    mItem->NoTouchEffect = true;
    // The handle turns empty when the node is destroyed, which a plain pointer such as mItem would
    // not show.
    const Handle<SceneNode> node = mNode;
    Press(kMiddle);
    mItem->RemoveSelf({90, 0, 0});
    Run(0.15f);
    // Halfway through the slide after 0.15 seconds, 45 of 90. The release below must not interrupt
    // it, and 0.35 seconds after the call the node is gone.
    EXPECT_NEAR(node->LocalPosition().x, 45, 6);
    Release();
    Run(0.2f);
    EXPECT_EQ(mHeard, "begin ");
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace fw
