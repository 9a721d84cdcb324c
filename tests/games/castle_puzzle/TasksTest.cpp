#include "engine/render/MeshRenderer.h"
#include "games/castle_puzzle/tasks/AdventurePart.h"
#include "ponies/Player.h"
#include "tests/games/castle_puzzle/PuzzleTest.h"

namespace fw {
namespace {

class Tasks : public PuzzleTest {
protected:
    /// Goes in until that task is drawn, and waits for the pony to land.
    void Open(int task) {
        EnterAndStay();
        AdventurePart& adventure = *Scene().Adventure;
        adventure.InitPart01();
        adventure.SetAniEventControllers("Tasks");
        for (int visits = 0; visits == 0 || adventure.TaskIndex() != task; ++visits) {
            ASSERT_LT(visits, 20);
            adventure.OnAdventureButtonTouchBegin(nullptr);
            Run(7.5f);
        }
        EXPECT_EQ(Camera::Main()->Node()->Name(), fmt::format("Camera0{}", task));
        EXPECT_EQ(SceneNode::Find(fmt::format("Task0{}", 3 - task)), nullptr);
        EXPECT_TRUE(Scene().mPony->IsPlaying(puzzle::kIdleClip));
    }

    static float IcicleHeight(int number) {
        return SceneNode::Find(fmt::format("PR_Icicle_0{}", number))->LocalScale().y;
    }

    /// Drags, a degree at a time, until the mirror has those angles.
    void AimMirror(const Vector2& goal, Vector2& finger) {
        for (int step = 0; step < 80; ++step) {
            const Vector3 now = SceneNode::Find("Guangqiu")->LocalEuler();
            finger +=
                Vector2(Clamp(DeltaAngle(goal.y, now.y), -12, 12), Clamp(DeltaAngle(now.x, goal.x), -12, 12));
            MoveTo(finger);
            Run(0.16f);
            if (std::abs(DeltaAngle(now.x, goal.x)) + std::abs(DeltaAngle(now.y, goal.y)) < 2) return;
        }
    }
};

TEST_F(Tasks, TheLightMeltsTheIcicleItRestsOnAndTheMirrorKeepsToItsLimits) {
    Open(AdventurePart::kMirrorTask);
    Vector2 finger = PixelOf(SceneNode::Find("Condenser"));
    Press(finger);
    AimMirror({30, 0}, finger);
    EXPECT_EQ(IcicleHeight(2), 1) << "It melted before it was hot";
    Run(1.5f);
    AimMirror({5, 0}, finger);
    const float left = IcicleHeight(2);
    EXPECT_TRUE(left > 0.4f && left < 0.9f) << left;
    Run(2);
    EXPECT_EQ(IcicleHeight(2), left);

    AimMirror({32, 0}, finger);
    Run(4);
    EXPECT_EQ(IcicleHeight(2), 0);
    EXPECT_EQ(IcicleHeight(1), 1);
    EXPECT_EQ(IcicleHeight(3), 1);

    MoveTo(finger + Vector2(-300, 300));
    Run(0.3f);
    EXPECT_TRUE(IsNear(SceneNode::Find("Guangqiu")->LocalEuler(), {50, 50, 0}, 0.1f));
}

TEST_F(Tasks, TheGlobeIsMendedAndCleanedByTouch) {
    Open(AdventurePart::kGlobeTask);
    SceneNode* globe = SceneNode::Find("PR_Globe");
    const Vector2 middle = PixelOf(globe);
    const auto turnTo = [&](const SceneNode* socket, float heading) {
        Drag(middle, middle + Vector2(3 * DeltaAngle(heading, socket->Euler().y), 0));
        Run(0.5f);
    };
    for (int number = 1; number <= 4; ++number) {
        const std::string name = fmt::format("PR_GlobePiece_0{}", number);
        SceneNode* piece = Scene().mPart01->FindChild(name);
        const SceneNode* socket = globe->FindChild(name);
        const Vector3 home = piece->Position();
        for (const float heading : {180.0f, 0.0f}) {
            turnTo(socket, heading);
            Carry(piece, middle);
            Release();
            Run(0.5f);
            EXPECT_TRUE(IsNear(piece->Position(), heading == 0 ? socket->Position() : home, 0.01f))
                << name << heading;
        }
    }

    Run(1);
    const SceneNode* spray = SceneNode::Find("PR_Spray");
    Carry(spray, middle + Vector2(200, 0));
    // A second to gather speed, and then the seven and a half that count.
    Run(7);
    EXPECT_EQ(Scene().mDiamondNum, 0);
    Run(2.5f);
    EXPECT_EQ(mLog.Count("Spray Complate !!!"), 1);
    EXPECT_TRUE(Scene().mDiamondNum >= 30 && Scene().mDiamondNum <= 35) << Scene().mDiamondNum;
    EXPECT_FALSE(globe->Get<MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(IsNear(spray->LocalPosition(), {9, 0.85f, 0}));
}

}  // namespace
}  // namespace fw
