/*
 * Opens the carousel at a chosen pony, drags it round and checks the angle of its root, the pony
 * shown and the stored selection. Ponies from 1001 on stand three degrees apart, so 1001 is at 0
 * and 1005 at 12. The selection is set before the scene loads, since the carousel starts from it.
 */
#include "ponies/carousel/SelectPlayer.h"
#include "ponies/carousel/SelectPlayerInfo.h"
#include "tests/support/GameTest.h"

namespace fw {
namespace {

class CarouselTest : public GameTest {
protected:
    static constexpr float kSlotDegrees = 3;

    void Enter(int selected) {
        Game().SetSelectPlayerKey(selected);
        Boot();
        GoTo("SelectScene");
    }

    static float Angle() { return DeltaAngle(0, SceneNode::Find("Art/Root")->LocalEuler().y); }
    static int Shown() { return SceneNode::FindAllOfType<SelectPlayerInfo>().at(0)->PlayerKey(); }
    static SceneNode* Pony(int key) { return SceneNode::Find(fmt::format("Art/Root/{0}/{0}", key)); }
};

TEST_F(CarouselTest, ADragSnapsToTheNearestPonyAndStopsJustPastTheEnds) {
    Enter(1002);
    struct Case {
        float Drag;
        float Held;
        int Key;
    };
    // Each row goes on from where the last one stopped: 240 pixels turn 2 degrees, from 3 to 5,
    // and the nearest slot is 6. In the last row 600 pixels from 12 are held at 13.
    for (const Case& c :
         {Case{-150, 4.25f, 1002}, Case{-240, 5, 1003}, Case{-600, 11, 1005}, Case{-600, 13, 1005}}) {
        const Vector2 start = PixelOf(Pony(Shown()));
        Press(start);
        MoveTo(start + Vector2(c.Drag, 0), 0.5f);
        Run(0.3f);
        EXPECT_NEAR(Angle(), c.Held, 0.15f);
        Release();
        Run(0.5f);
        EXPECT_EQ(Shown(), c.Key);
        EXPECT_NEAR(Angle(), kSlotDegrees * (c.Key - 1001), 0.01f);
        EXPECT_NEAR(PixelOf(Pony(c.Key)).x, 640, 2);
    }
    // Turning the carousel alone does not change the stored selection.
    EXPECT_EQ(Game().SelectPlayerKey(), 1002);
}

TEST_F(CarouselTest, APonyWithoutASlotStartsPastTheEndAndCanStillBeTakenAlong) {
    Enter(1007);
    // 1005 stands at 12, so 15 is one slot further.
    EXPECT_NEAR(Angle(), 5 * kSlotDegrees, 0.01f);
    TapNode("SelectPlayerInfo/Frame");
    AwaitScene("MainScene");
    EXPECT_EQ(Game().SelectPlayerKey(), 1007);
}

TEST_F(CarouselTest, APonyHoversAgainAfterItsCheer) {
    Enter(1001);
    auto* pony = Pony(1001)->Get<SelectPlayer>();
    pony->TouchMe();
    EXPECT_EQ(pony->CurrentAnimationName(), "0008_Win");
    EXPECT_TRUE(RunUntil([&] { return pony->CurrentAnimationName() == "0009_Fly_Idle"; }, 5));
}

}  // namespace
}  // namespace fw
