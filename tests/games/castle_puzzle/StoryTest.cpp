#include "core/animation/AniEventReceiver.h"
#include "tests/games/castle_puzzle/PuzzleTest.h"

namespace fw {
namespace {

using Story = PuzzleTest;

TEST_F(Story, EachBottleHasItsBonusAndNoBottleMeansNoChest) {
    Boot();
    int bottle = 0;
    for (const int bonus : {0, 4, 5, 9, 16, 15, 14, 27}) {
        GoTo("P001");
        Scene().mPotionID = bottle++;
        Scene().OnClickGoback();
        EXPECT_EQ(Game().LastGemRewardsCount, bonus);
        EXPECT_EQ(SceneNode::Find("GemRewardsPopup") != nullptr, bonus > 0);
        AwaitScene(kHubSceneName);
        EXPECT_TRUE(Game().IsGameCompleted(PageNumber::P001));
    }
}

TEST_F(Story, TheStripShowsBetweenTwoCurtainsButNotOnTheWayToTheCastle) {
    EnterAndStay();
    P001Scene& scene = Scene();
    SceneNode* elsewhere = SceneNode::Create("Elsewhere");
    scene.GotoNextPart(elsewhere, scene.mPart03Camera);
    Run(0.9f);
    EXPECT_TRUE(scene.mPartMain->IsActive() && !scene.mLoading->IsActive());
    Run(3);
    EXPECT_TRUE(!scene.mPartMain->IsActive() && scene.mLoading->IsActive());
    Run(0.3f);
    EXPECT_FALSE(scene.mLoading->IsActive());
    EXPECT_EQ(mLog.Count("Default"), 2);

    scene.ReturnToCastle();
    Run(1.2f);
    EXPECT_TRUE(!elsewhere->IsActive() && !scene.mLoading->IsActive());
    EXPECT_EQ(Camera::Main(), scene.mPartMainCamera);

    AniEventReceiver::OnFinish.Raise();
    EXPECT_TRUE(mLog.Contains("出错了！！！"));
}

}  // namespace
}  // namespace fw
