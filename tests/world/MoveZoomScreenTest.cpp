/*
 * Checks the camera that flings, springs back at its borders and zooms by height, working from the
 * eye's position and the ground under chosen pixels. Its area is marked by scene nodes, which the
 * fixture places 45 to each side of the origin. Gestures are followed by a Run, since the camera
 * goes on moving after the finger is up.
 */
#include "world/camera/MoveZoomScreen.h"

#include "tests/world/GesturesTest.h"

namespace fw {
namespace {

class MoverCamera : public GesturesTest {
protected:
    static constexpr float kEdge = 45;

    MoverCamera() {
        const BuildScope scope;
        const auto at = [](float x, float z) {
            SceneNode* node = SceneNode::Create();
            node->SetPosition({x, 0, z});
            return node;
        };
        mMover = mCamera->Node()->Add<MoveZoomScreen>();
        mMover->Player = at(0, 0);
        // The same two nodes mark the area for both heights, so the borders do not shift with the
        // zoom.
        mMover->MoveAbleBottomLeft = mMover->MoveAbleBottomLeftWhenZoomToMaxY = at(-kEdge, -kEdge);
        mMover->MoveAbleTopRight = mMover->MoveAbleTopRightWhenZoomToMaxY = at(kEdge, kEdge);
    }

    Handle<MoveZoomScreen> mMover;
};

TEST_F(MoverCamera, SlowSwipeDragsAndQuickSwipeFlingsThreeTimesAsFar) {
    const Vector2 to = kMiddle + Vector2(80, 0);
    const float swipe = GroundAt(to).x;
    // Neither a drag that begins on the widget nor one of just 2 pixels may move the camera.
    Drag(kOnWidget, to);
    Drag(kMiddle, kMiddle + Vector2(2, 0));
    Run(0.5f);
    EXPECT_NEAR(Eye().x, 0, 0.001f);

    Drag(kMiddle, to, 0.4f);
    Run(2);
    EXPECT_NEAR(Eye().x, -swipe, 0.01f);
    // The same distance in half the time is a fling and goes three times as far: -1 swipe from
    // before and -3 now make -4.
    Drag(kMiddle, to, 0.2f);
    Run(2);
    EXPECT_NEAR(Eye().x, -4 * swipe, 0.03f);
}

TEST_F(MoverCamera, OvershootsByHalfTheBufferAndSpringsBack) {
    const Vector2 topLeft(0, 720);
    Drag({300, 360}, {1200, 360}, 0.5f);
    Press({300, 360});
    MoveTo({1200, 360}, 0.5f);
    // While the finger holds on, the view's corner may pass the border at -45 by 5. After the
    // release it returns to -45 within 0.3 seconds.
    EXPECT_NEAR(GroundAt(topLeft).x, -kEdge - 5, 0.01f);
    Release();
    Run(0.3f);
    EXPECT_NEAR(GroundAt(topLeft).x, -kEdge, 0.01f);
}

TEST_F(MoverCamera, PinchStopsAtTheHeightLimitsEvenWhenTheyAreEqual) {
    Pinch(kMiddle, 100, 700);
    EXPECT_NEAR(Eye().y, 5, 0.001f);
    LiftAll();
    Pinch(kMiddle, 700, 100);
    EXPECT_NEAR(Eye().y, 30, 0.001f);
    LiftAll();

    // With equal limits there is no range left to zoom in. The camera has to land on 12 exactly,
    // and as it looks down at 45 degrees its z becomes -12.
    mMover->ZoomMinY = mMover->ZoomMaxY = 12;
    Pinch(kMiddle, 100, 200);
    EXPECT_TRUE(IsNear(Eye(), {0, 12, -12}, 0.01f));
}

TEST_F(MoverCamera, GlidesToAPointWithItsRider) {
    SceneNode* rider = SceneNode::Create();
    mMover->FollowMe(rider, 0.5f);
    // The height of 9 in the target plays no part, as the view's middle lies on the ground.
    mMover->MoveScreenCenterTo({6, 9, 4}, 0.01f);
    Run(1.2f);
    EXPECT_TRUE(IsNear(GroundAt(kMiddle), {6, 0, 4}, 0.02f));
    // The eye ends at (6, 20, -16) and looks at (6, 0, 4). The rider was given 0.5, so it sits
    // halfway between them.
    EXPECT_TRUE(IsNear(rider->Position(), {6, 10, -6}, 0.02f));
}

TEST_F(MoverCamera, WithoutItsNodesItLogsOnceAndRests) {
    mMover->DestroyNow();
    EXPECT_FALSE(MoveZoomScreen::Current);
    // This new component has none of its nodes. Both the glide and the drag must leave the camera
    // alone, with one log entry for all of it.
    mCamera->Node()->Add<MoveZoomScreen>()->MoveScreenCenterTo(kOne, 1);
    Drag(kMiddle, {900, 300});
    EXPECT_EQ(mLog.Count("MoveZoomScreen"), 1);
    EXPECT_TRUE(IsNear(Eye(), {0, 20, -20}));
}

}  // namespace
}  // namespace fw
