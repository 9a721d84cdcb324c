/*
 * Plays the hub as a whole: touches on the ponies and the lawn, the camera, the roaming herd, the
 * near view, and the rewards paid on arrival. The tests enter the hub, act through pixels or set a
 * stage directly, let time run, and then read the stages, places and saved values. Rewards have to
 * be stored before the hub is loaded, since it pays them as it starts, so HubRewards arrives by a
 * way of its own. Many tests compare with a place or an amount noted beforehand, so the order of
 * noting, acting and waiting matters.
 */
#include "content/hub/Meadow.h"
#include "core/GameLayers.h"
#include "engine/ui/Label.h"
#include "ponies/progress/LevelUpPopup.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/touch/TouchAnimation.h"
#include "tables/PlayerLevelTemplate.h"
#include "tests/ponies/hub/HubFixture.h"

namespace fw {
namespace {

using HubTest = HubFixture;

TEST_F(HubTest, ATapAnywhereOnAPonySelectsItAndADragAcrossItDoesNot) {
    EnterHub();
    const Vector2 head = PixelAt(Pony(1003).Node()->ToWorld({0, 0.9f, 0.35f}));
    // Ends right on the pony after 25 pixels, so only the movement tells it from a tap.
    Drag(head + Vector2(25, 0), head);
    EXPECT_EQ(Game().SelectPlayerKey(), 1001);

    Run(0.5f);
    Tap(head);
    EXPECT_EQ(Game().SelectPlayerKey(), 1003);
    EXPECT_EQ(Game().mSelectPlayer.Get(), Pony(1003).Node());
    EXPECT_TRUE(Pony(1003).Node()->FindDescendant("SelectDog")->IsActive());
    EXPECT_FALSE(Pony(1001).Node()->FindDescendant("SelectDog")->IsActive());
}

TEST_F(HubTest, TheSelectedPonyRunsToTheLastSpotTappedAndStaysThere) {
    EnterHub();
    SelectPlayerAI& pony = Pony(1001);
    const Vector3 goal(0.5f, 0, -0.3f);
    Tap(PixelAt({-0.7f, 0, -0.35f}));
    Run(0.4f);
    EXPECT_EQ(pony.Stage().GetCurStage(), PonyStage::kFreeRoam);
    EXPECT_TRUE(SceneNode::Find("Art/move_tip"));
    // Comes while the pony is still on its way to the first spot, so it has to replace that goal.
    Tap(PixelAt(goal));

    ASSERT_TRUE(Reaches(pony.Stage(), PonyStage::kIdle));
    // Long enough for a pony that roams by itself to set off again; the selected one must not.
    Run(40);
    EXPECT_TRUE(IsNear(pony.Node()->Position(), goal, 0.1f));
    EXPECT_FALSE(SceneNode::Find("Art/move_tip"));
}

TEST_F(HubTest, FencedOffByOtherPoniesTheSelectedOneComesAsNearAsItCan) {
    EnterHub();
    for (int key = 1002; key <= 1008; ++key) {
        // Switched off so that they stay where they are put.
        Pony(key).SetEnabled(false);
        // Seven ponies in a row at x = 1.5, from z = -0.3 to 2.7 and half a unit apart, stand
        // between the selected pony and the spot tapped at x = 2.9.
        Pony(key).Node()->SetPosition({1.5f, 0, -0.3f + 0.5f * (key - 1002)});
    }
    Tap(PixelAt({2.9f, 0, 0.9f}));
    Run(4);
    EXPECT_EQ(Pony(1001).Stage().GetCurStage(), PonyStage::kIdle);
    EXPECT_NEAR(Pony(1001).Node()->Position().x, 1, 0.25f);
}

TEST_F(HubTest, ThePanFollowsTheFingerWithinItsLimits) {
    EnterHub();
    const Vector3 home = CameraPlace();
    const auto pan = [&](float from, float to) {
        Drag({from, 500}, {to, 500});
        Run(0.4f);
        // Measured from the place at the start, so the results of several strokes add up.
        return CameraPlace() - home;
    };
    // 200 pixels move the camera by 0.6, or 0.003 a pixel.
    EXPECT_TRUE(IsNear(pan(700, 500), {0.6f, 0, 0}, 0.05f));
    // Another 1000 pixels would add 3 and reach 3.6, but the limit on this side is 1.8.
    EXPECT_TRUE(IsNear(pan(1100, 100), {1.8f, 0, 0}));
    // One stroke from 1.8 gets only to -1.2, so it takes a second one to run into the limit at
    // -2.5.
    pan(100, 1100);
    EXPECT_TRUE(IsNear(pan(100, 1100), {-2.5f, 0, 0}));
}

TEST_F(HubTest, ADoubleTapCallsThePonyAndClosingTheRingFreesTheLawnAgain) {
    EnterHub();
    const Vector3 home = CameraPlace();
    SelectPlayerAI& pony = Pony(1002);
    TapNode("Players/1002");
    // No time is run between the two taps, so they count as a double tap.
    TapNode("Players/1002");
    ASSERT_TRUE(Reaches(Hub().Stage(), HubStage::kFarToNear, 0.1f));
    // The camera sets off first, and the ring opens only later.
    EXPECT_FALSE(Ring().IsOpened());
    ASSERT_TRUE(RunUntil([&] { return Ring().IsOpened(); }, 8));
    EXPECT_GT(pony.Node()->Position().x, -0.8f);
    EXPECT_NEAR(CameraPlace().x, pony.Node()->Position().x, 0.6f);

    Run(1);
    Tap({60, 360});
    ASSERT_TRUE(Reaches(pony.Stage(), PonyStage::kLyingOnScreenLeave, 1));
    // The other ponies roam again as soon as the called one starts to leave.
    EXPECT_EQ(Pony(1005).Stage().GetCurStage(), PonyStage::kAIRoam);
    ASSERT_TRUE(Reaches(pony.Stage(), PonyStage::kIdle));
    EXPECT_FALSE(Ring().IsOpened());
    EXPECT_TRUE(IsNear(CameraPlace(), home));
    // While the ring is open it takes the touches, so this shows that the lawn is back in reach.
    EXPECT_EQ(TouchDispatcher::NodeAt({640, 500})->Name(), "MainTouch");
}

TEST_F(HubTest, TheHerdRoamsForTenMinutesWithoutStrayingStickingOrMerging) {
    constexpr int kLooksPerSecond = 4;
    constexpr float kPonyWidth = 0.5f;
    EnterHub();
    const auto herd = SceneNode::FindAllOfType<SelectPlayerAI>();
    ASSERT_EQ(herd.size(), 8u);
    std::map<SelectPlayerAI*, Vector3> lastPlace;
    std::map<SelectPlayerAI*, float> walked;
    float closest = kInfinity;
    float longestWalk = 0;
    for (int look = 0; look < 600 * kLooksPerSecond; ++look) {
        // Noted before time runs, so that each look adds just the way covered since the one
        // before.
        for (SelectPlayerAI* pony : herd) lastPlace[pony] = pony->Node()->Position();
        Run(1.0f / kLooksPerSecond);
        for (SelectPlayerAI* pony : herd) {
            const Vector3 place = pony->Node()->Position();
            // How far the pony is beyond the edge on each axis, negative while it is on the lawn.
            // The check below also takes in its height.
            const Vector2 out =
                glm::abs(Vector2(place.x, place.z) - content::kLawnCenter) - content::kLawnSize / 2.0f;
            ASSERT_LT(std::max({out.x, out.y, std::abs(place.y)}), 0.3f) << pony->Key();
            walked[pony] += glm::distance(place, lastPlace[pony]);
            if (pony->Stage().GetCurStage() != PonyStage::kIdle) {
                // The time spent in the current stage so far. A pony that is stuck on its way
                // would let it grow without end.
                longestWalk = std::max(longestWalk, pony->Stage().GetCurStageInstance()->TickTime());
                continue;
            }
            for (SelectPlayerAI* other : herd) {
                // Only pairs at rest are measured, since ponies on the move may pass close to each
                // other.
                if (other == pony || other->Stage().GetCurStage() != PonyStage::kIdle) continue;
                closest = std::min(closest, glm::distance(place, other->Node()->Position()));
            }
        }
    }
    EXPECT_GT(closest, kPonyWidth);
    EXPECT_LT(longestWalk, 25);
    for (SelectPlayerAI* pony : herd) {
        if (pony->Selected()) {
            // Exactly zero: the selected pony moves only when it is told to.
            EXPECT_EQ(walked[pony], 0);
        } else {
            EXPECT_GT(walked[pony], 30) << pony->Key();
        }
    }
}

TEST_F(HubTest, PoniesCanLeanOnTheScreenFlyUpAndRunAway) {
    EnterHub();
    Pony(1002).Stage().SetNextStage(PonyStage::kLyingOnScreen);
    Pony(1003).Stage().SetNextStage(PonyStage::kAIFlyRoam);
    Pony(1008).Stage().SetNextStage(PonyStage::kRunAway);
    // Noted before time runs; the waits below then serve all three ponies at once.
    const Vector3 start = Pony(1008).Node()->Position();
    EXPECT_TRUE(Reaches(Pony(1002).Stage(), PonyStage::kLyingOnScreenIdle));
    EXPECT_TRUE(IsNear(Pony(1002).Node()->LocalPosition(), {0, -0.03f, -1.78f}));
    EXPECT_TRUE(Reaches(Pony(1002).Stage(), PonyStage::kLyingOnScreenTouch, 3.2f));
    EXPECT_GE(Pony(1003).Node()->Position().y, 1);
    EXPECT_EQ(Pony(1003).CurrentAnimationName(), "0009_Fly_Idle");
    EXPECT_GT(glm::distance(Pony(1008).Node()->Position(), start), 0.5f);
}

class HubRewards : public HubFixture {
protected:
    static constexpr int kGems = 37;

    static int GiftOf(int level) { return PlayerLevelTemplate::Tem(1001, level)->CoinRewards; }
    static std::string TextIn(const SceneNode* root, std::string_view label) {
        return root->FindDescendant(label)->Get<Label>()->Text();
    }
    static SceneNode* Popup() { return SceneNode::Find("LevelUpPopup"); }

    /// From the boot the first time, and later back from another scene.
    void ArriveWithRewards(int exp) {
        // Stored before the scene loads, as the hub pays out what it finds here.
        Game().LastGemRewardsCount = kGems;
        Game().LastExpRewardsCount = exp;
        // Reads and sets the flag in one go, so only the first arrival in a test boots the game.
        if (std::exchange(mHasBooted, true)) {
            LoadingScene::GotoScene(kHubSceneName);
        } else {
            Scenes::Load("Boot");
        }
        // Returns once the flying gems have appeared, so the caller starts in the middle of the
        // payment. A failed assertion ends just this helper and not the test that called it.
        ASSERT_TRUE(RunUntil([] { return SceneNode::Find("GetGem") != nullptr; }));
    }

    bool mHasBooted = false;
};

TEST_F(HubRewards, AClimbOverTwoLevelsPaysBothGiftsOnceHoweverTheHubIsLeft) {
    enum class Leave { BeforeTheTouch, WithTheBoxOpen, AfterTheClose, ByAKill };
    // Two points above the start of level 3, so the pony passes level 2 as well and has some
    // experience to spare.
    const int climb = PlayerLevelTemplate::Tem(1001, 3)->MinExp + 2;
    const int paid = kGems + GiftOf(2) + GiftOf(3);
    // A gift of zero could be left out without changing the sum.
    ASSERT_GT(GiftOf(2) * GiftOf(3), 0);
    for (const Leave leave :
         {Leave::BeforeTheTouch, Leave::WithTheBoxOpen, Leave::AfterTheClose, Leave::ByAKill}) {
        const int step = static_cast<int>(leave);
        // The rounds share one saved game, so each has to start again from nothing.
        Game().SetGemCount(0);
        Game().SetPlayerExp(1001, 0);
        ArriveWithRewards(climb);
        EXPECT_FALSE(Hub().IsSceneTouchEnabled()) << step;
        ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; }, 3)) << step;
        // The whole sum is already there when the popup appears, before it is touched. Leaving at
        // this point therefore loses nothing.
        EXPECT_EQ(Game().QueryGemCount(), paid) << step;
        EXPECT_EQ(Game().QueryPlayerLevel(1001), 3) << step;
        EXPECT_EQ(TextIn(Popup(), "LevelNum"), "Lv.3") << step;

        if (leave == Leave::WithTheBoxOpen || leave == Leave::AfterTheClose) {
            // Gives the popup time to be ready for the tap that opens the box.
            Run(2);
            Tap({640, 360});
            Run(1);
            // One box holds the gifts of both levels together.
            EXPECT_EQ(TextIn(Popup(), "CoinNum"), "+" + std::to_string(GiftOf(2) + GiftOf(3))) << step;
        }
        if (leave == Leave::AfterTheClose) {
            Run(8);
            EXPECT_FALSE(Popup());
            EXPECT_EQ(TextIn(Game().mPlayerInfo->Node(), "CoinNum"), std::to_string(paid));
        }
        if (leave == Leave::ByAKill) {
            RestartAfterAKill();
            // After the restart the game has only what was saved, so this shows that the rewards
            // were stored as paid.
            Boot();
        } else {
            GoTo(kHubSceneName);
        }
        Run(3);
        // The second arrival must find nothing left to pay.
        EXPECT_EQ(Game().QueryGemCount(), paid) << step;
        EXPECT_EQ(Game().QueryPlayerExp(1001), climb) << step;
        EXPECT_EQ(Game().QueryPlayerLevel(1001), 3) << step;
        EXPECT_FALSE(Popup()) << step;
    }
}

TEST_F(HubRewards, ArePaidOnceWhenTheSceneEndsInMidFlight) {
    ArriveWithRewards(3);
    // Loads the hub again while the gems are still flying: neither the scene that ends nor the one
    // that starts may skip the payment or repeat it.
    Scenes::Load(kHubSceneName);
    Run(4);
    EXPECT_EQ(Game().QueryGemCount(), kGems);
    EXPECT_EQ(Game().QueryPlayerExp(1001), 3);
}

TEST_F(HubRewards, APonyAtTheTopLevelGetsOnlyTheGemsAndLeavesNoExperienceToAnother) {
    // The start of the top level, where no more experience is taken.
    const int most = PlayerLevelTemplate::Tem(1001, Game().QueryPlayerMaxLevel(1001))->MinExp;
    Game().SetPlayerExp(1001, most);
    // Enough to raise another pony a level.
    ArriveWithRewards(PlayerLevelTemplate::Tem(1002, 2)->MinExp);
    Run(1.2f);
    EXPECT_TRUE(Hub().IsSceneTouchEnabled());
    EXPECT_EQ(Game().QueryGemCount(), kGems);
    EXPECT_EQ(Game().QueryPlayerExp(1001), most);

    Run(0.5f);
    TapNode("Players/1002");
    ASSERT_EQ(Game().SelectPlayerKey(), 1002);
    // If the experience had been kept for later, this arrival would give it to pony 1002, which is
    // now selected.
    GoTo(kHubSceneName);
    Run(3);
    EXPECT_EQ(Game().QueryPlayerExp(1002), 0);
    EXPECT_EQ(Game().QueryPlayerLevel(1002), 1);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(Game().QueryGemCount(), kGems);
}

TEST_F(HubTest, InTheNearViewALongStrokePetsThePonyAndTheBackButtonLeaves) {
    EnterHub();
    SceneNode* back = SceneNode::Create("Back");
    back->SetLayer(kCharLayer);
    back->Add<BoxCollider>()->SetSize({9, 9, 0});
    back->Add<TouchAnimation>()->AniamtionName = "0008_Win";
    Hub().Stage().SetNextStage(HubStage::kNearView);
    SceneNode::Find("Screen_Center/NearViewTouch")->SetActive(true);
    Run(1);

    StagePerformer& pony = Pony(1001).Stage();
    // 250 pixels are too short for a stroke, while the 400 of the next one are enough.
    Drag({300, 450}, {550, 450});
    EXPECT_EQ(pony.GetCurStage(), PonyStage::kIdle);
    Drag({300, 450}, {700, 450});
    EXPECT_EQ(pony.GetCurStage(), PonyStage::kLyingOnScreenTouch);
    EXPECT_TRUE(Reaches(pony, PonyStage::kLyingOnScreenIdle));

    TapNode("NearViewGoBack/Goback");
    Run(1.5f);
    EXPECT_EQ(Hub().Stage().GetCurStage(), HubStage::kFarView);
    EXPECT_FALSE(SceneNode::Find("BlurQuad"));
    EXPECT_FALSE(SceneNode::Find("NearViewTouch"));
}

TEST_F(HubTest, ASceneCanSlideTheMenuShowACallBubbleAndLeaveWithAnyPony) {
    EnterHub();
    const SceneNode* photo = SceneNode::Find("GameMenu/Photo");
    const float home = PixelOf(photo).x;
    Hub().HideMainUi();
    Run(0.5f);
    // Hiding slides the button 100 pixels to the left, and showing brings it back to where it was.
    EXPECT_NEAR(PixelOf(photo).x, home - 100, 1);
    Hub().ShowMainUi();
    Run(0.5f);
    EXPECT_NEAR(PixelOf(photo).x, home, 1);

    SelectPlayerAI& pony = Pony(1001);
    pony.InitTips();
    pony.ShowTips("P001");
    Run(0.5f);
    // Taken from the children of the anchor, where the newest comes last, and kept because it is
    // checked again after it has been hidden.
    const SceneNode* bubble = pony.Node()->FindDescendant("location_tips")->Children().back();
    Tap(PixelOf(bubble));
    // A tap on the bubble starts the same approach as a double tap on the pony.
    EXPECT_TRUE(Reaches(Hub().Stage(), HubStage::kFarToNear, 0.2f));
    pony.HideTips();
    Run(0.5f);
    EXPECT_FALSE(bubble->IsActive());

    Hub().OnClickSelf(1005);
    AwaitScene("P004");
    // The key passed in becomes the selected pony, though 1001 was selected until then.
    EXPECT_EQ(Game().SelectPlayerKey(), 1005);
}

}  // namespace
}  // namespace fw
