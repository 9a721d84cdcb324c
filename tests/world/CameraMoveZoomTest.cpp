/*
 * Checks the camera that pans, pinches and glides over the ground, by comparing which ground point
 * lies under a pixel before and after a gesture. Dragging has to keep the held ground under the
 * finger until the region or the distance limits stop it. Smoothing is off for the gestures, so
 * the camera can be measured at once, and the last test turns it on to check gliding.
 */
#include "world/camera/CameraMoveZoom.h"

#include "engine/physics/Collider.h"
#include "tests/world/GesturesTest.h"

namespace fw {
namespace {

class WorldCamera : public GesturesTest {
protected:
    WorldCamera() {
        mMover = mCamera->Node()->Add<CameraMoveZoom>();
        mMover->MoveSmoothness = 0;
        mMover->ZoomInRatio = 100;
        // The middle of the view is kept within this square, 10 to each side of the origin.
        mMover->GroundRegionPolys = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        Step();
    }

    float Distance() const { return glm::distance(Eye(), GroundAt(kMiddle)); }

    Handle<CameraMoveZoom> mMover;
};

TEST_F(WorldCamera, GroundFollowsTheFingerUpToTheRegionsEdge) {
    const Vector3 held = GroundAt({500, 300});
    Drag({500, 300}, {700, 420});
    EXPECT_TRUE(IsNear(GroundAt({700, 420}), held, 0.01f));

    // The 900 pixel drag asks for more than the region allows, so the view's middle stops at x =
    // 10.
    Drag({1200, 360}, {300, 360});
    EXPECT_NEAR(GroundAt(kMiddle).x, 10, 0.01f);
}

TEST_F(WorldCamera, PinchHoldsItsGroundAndKeepsTheDistanceInRange) {
    const Vector2 middle(800, 250);
    const Vector3 held = GroundAt(middle);
    Pinch(middle, 100, 700);
    // Spreading the fingers sevenfold asks for less than the smallest distance. Even when the
    // limit cuts the zoom short, the ground between the fingers must not slip.
    EXPECT_NEAR(Distance(), mMover->MinCameraDis, 0.01f);
    EXPECT_TRUE(IsNear(GroundAt(middle), held, 0.01f));

    // The finger that stays pans on from where it is.
    Input::FeedTouchUp(2, {1150, 250});
    Step();
    // Finger 1 ended the pinch at 800 - 350 = 450. The ground there is the new reference, so
    // lifting finger 2 must cause no jump.
    const Vector3 next = GroundAt({450, 250});
    Input::FeedTouchMove(1, {470, 250});
    Step();
    EXPECT_TRUE(IsNear(GroundAt({470, 250}), next, 0.01f));

    LiftAll();
    Pinch(kMiddle, 800, 50);
    EXPECT_NEAR(Distance(), mMover->MaxCameraDis, 0.01f);
}

TEST_F(WorldCamera, IgnoresTouchesThatBeginOnObstaclesOrBeforePlay) {
    const Vector3 start = Eye();
    SceneNode* pony = SceneNode::Create("Pony");
    pony->SetLayer(9);
    pony->Add<BoxCollider>();
    mMover->ObstacleLayer = MaskOf(9);

    Drag(kOnWidget, {400, 300});
    // This drag begins on the pony, which stands at the origin and so in the middle of the view,
    // on the layer named as an obstacle.
    Drag(kMiddle, {400, 300});
    Press({900, 300});
    // The finger was already down when Play was called, so its later movement still must not pan.
    mMover->Play(true);
    MoveTo({800, 300}, 0.1f);
    Release();
    EXPECT_TRUE(IsNear(Eye(), start));

    Drag({900, 300}, {800, 300});
    EXPECT_GT(Eye().x, 1);
}

TEST_F(WorldCamera, BringsTargetsIntoViewFromWhereItIsHeading) {
    mMover->MoveSmoothness = 2;
    mMover->MoveToTarget({-6, 0, 2}, {0.5f, 0.25f});
    Step();
    // With smoothness 2, a frame of 1/60 second covers 2/60 of the way: -6 * 2 / 60 = -0.2.
    EXPECT_NEAR(Eye().x, -6 * 2 / 60.0f, 0.01f);

    // Asked again and again while it still glides, it must not overshoot.
    const Vector3 walker(8, 0, 0);
    // Each call has to reckon from where the camera is heading. Reckoned from where it is now, the
    // same shift would be added five times and the walker would end up left of 0.7.
    for (int i = 0; i < 5; ++i) mMover->LimitTargetInViewPortRegion(walker, 0.3f, 0.2f, 0.7f, 0.6f);
    mMover->FixPositionToDest();
    EXPECT_NEAR(mCamera->WorldToViewport(walker).x, 0.7f, 0.001f);

    mMover->SetCameraDisToGround(80);
    mMover->FixPositionToDest();
    // The 80 asked for is cut to 50.
    EXPECT_NEAR(Distance(), 50, 0.01f);
}

}  // namespace
}  // namespace fw
