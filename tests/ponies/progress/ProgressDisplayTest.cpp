/*
 * Plays gem flights, level-ups and the reward popups in the plain hub and checks what the player
 * is shown against the gem balance. The fixture registers the level-up template and boots, so a
 * test starts in the hub with the info box on screen. Tests then act through the game manager or a
 * tap, step a measured time, and read labels and counters. Several checks fall in the middle of an
 * animation, so a change to its length can break them.
 */
#include "core/services/PyxNativeShare.h"
#include "engine/ui/ScrollView.h"
#include "ponies/progress/GemRewardsPopup.h"
#include "ponies/progress/LevelRewardsPopup.h"
#include "ponies/progress/LevelUpPopup.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "tables/PlayerLevelTemplate.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

using plain::Part;

const std::string kFolder = "UI/Game/NodeTemplates/Main/";

class ProgressDisplay : public PlainGameTest {
protected:
    ProgressDisplay() {
        plain::RegisterPopup(kFolder + "LevelUpPopup", [](SceneNode& content) {
            for (const char* name : {"LevelNum", "PonyPos", "Box", "Gift_dress"}) Part<Label>(content, name);
            // The info box has a CoinNum too, so this one sits under Gift_coin and is read by the
            // path Gift_coin/CoinNum.
            Part<Label>(*Part<Widget>(content, "Gift_coin")->Node(), "CoinNum");
            plain::Touchable<DragObject>(content, "TouchBoard");
        });
        Boot();
    }

    static PlayerInfoBox& Box() { return *Game().mPlayerInfo; }
    static void Fly(int gems) { Game().AddGem(Game().Pbase->Node(), gems); }
    /// For a climb from level 1 to 3.
    void LevelUp() {
        LevelUpPopup::Popup(1001, 3, LevelGifts::Between(1001, 1, 3), [this](int gems) { mShown += gems; },
                            {});
    }

    // The climb starts at level 1, so only levels 2 and 3 pay out.
    const int mGifts =
        PlayerLevelTemplate::Tem(1001, 2)->CoinRewards + PlayerLevelTemplate::Tem(1001, 3)->CoinRewards;
    // Sums the gems of each call, so a second hand-over would show as a doubled number.
    int mShown = 0;
};

TEST_F(ProgressDisplay, GemsAreCreditedOnArrivalAndOnlyOnce) {
    int balanceOnArrival = 0;
    Game().AddGem(Game().Pbase->Node(), 7, [&] { balanceOnArrival = Game().QueryGemCount(); });
    Run(0.8f);
    EXPECT_EQ(Game().QueryGemCount(), 0);
    Run(3);
    // The callback already sees the new balance, so gems are credited before it runs.
    EXPECT_EQ(balanceOnArrival, 7);
    EXPECT_EQ(TextOf("CoinNum"), "7");
    EXPECT_FALSE(SceneNode::Find("GetGem"));
    EXPECT_EQ(Game().QueryGemCount(), 7);
}

TEST_F(ProgressDisplay, GemsInFlightSurviveASceneChangeAMissingBoxAndQuitting) {
    Fly(5);
    Run(0.5f);
    GoTo("P001");
    EXPECT_EQ(TextOf("CoinNum"), "5");

    Fly(20);
    Box().Node()->DestroyNow();
    // With the box gone there is nothing to fly to, yet the gems still count: 5 + 20 + 100 = 125.
    Fly(100);
    Run(3);
    EXPECT_EQ(Game().QueryGemCount(), 125);

    GoTo(kHubSceneName);
    Fly(1000);
    // No frame runs between launch and restart, so these gems cannot arrive by flying: 125 + 1000
    // = 1125.
    RestartEngine();
    EXPECT_EQ(Game().QueryGemCount(), 1125);
}

TEST_F(ProgressDisplay, TheGiftsOfAClimbWaitForATouchOnceTheBoxIsThereAndAreHandedOnOnce) {
    LevelUp();
    Run(1.2f);
    // Too early: this tap is not kept for later, as the ten seconds after it bring no gems.
    TapNode("TouchBoard");
    Run(10);
    EXPECT_EQ(mShown, 0);
    TapNode("TouchBoard");
    Run(0.7f);
    EXPECT_EQ(TextOf("Gift_coin/CoinNum"), "+" + std::to_string(mGifts));
    TapNode("TouchBoard");
    Run(6);
    EXPECT_FALSE(SceneNode::Find("LevelUpPopup"));
    EXPECT_EQ(mShown, mGifts);
    // The popup reports the gems to its callback and leaves the balance alone.
    EXPECT_EQ(Game().QueryGemCount(), 0);
}

TEST_F(ProgressDisplay, TheBoxIgnoresSignsAndRewardsAShare) {
    EXPECT_EQ(Box().AddGem(-5), 5);
    // The sign is dropped here as well, so 5 - 8 leaves -3; the balance may go below zero.
    EXPECT_EQ(Box().MinusGem(-8), -3);
    EXPECT_EQ(TextOf("_LabelFadeInout"), "+5");
    PyxNativeShare::Instance()->OnNativeShareSuccess("");
    // The share brings 100: -3 + 100 = 97.
    EXPECT_EQ(Game().QueryGemCount(), 97);
    EXPECT_EQ(Game().mDialogBox->Label->Text(), Game().GetString(1062));
}

TEST_F(ProgressDisplay, TheRingRunsRoundAtALevelUpAndRecoversFromATopLevelPony) {
    const auto* ring = SceneNode::Find("levelSchedule")->Get<Sprite>();
    const SceneNode* marker = SceneNode::Find("levelScheduleEdge");
    const PlayerLevelTemplate* second = PlayerLevelTemplate::Tem(1001, 2);
    // Halfway through level 2, so the ring first has to fill up for level 1 and then stop at 0.5.
    Game().SetPlayerExp(1001, (second->MinExp + second->MaxExp) / 2);
    Box().ResetExp(true);
    Run(0.25f);
    EXPECT_GT(ring->FillAmount(), 0.8f);
    EXPECT_EQ(TextOf("LevelNum"), "LV.1");
    Run(0.5f);
    EXPECT_EQ(TextOf("LevelNum"), "LV.2");
    EXPECT_NEAR(ring->FillAmount(), 0.5f, 0.05f);
    // Half full gives 450 - 180 = 270 degrees.
    EXPECT_NEAR(marker->LocalEuler().z, 450 - 360 * ring->FillAmount(), 0.1f);

    Game().SetPlayerExp(1002, 1000000);
    Box().ResetUI(1002);
    EXPECT_TRUE(ring->SpriteName() == "Icon_borad03" && ring->FillAmount() == 1 && !marker->IsActive());
    // Has to undo both the sprite and the hidden marker that a pony at the top level leaves
    // behind.
    Box().ResetUI(1001);
    EXPECT_TRUE(ring->SpriteName() == "White" && marker->IsActive());
}

TEST_F(ProgressDisplay, ATouchOpensTheChestEarlyAndItReportsOnce) {
    int reports = 0;
    GemRewardsPopup::Popup(50, [&] { ++reports; });
    Run(1);
    TapNode("TouchBoard");
    Run(2.4f);
    EXPECT_EQ(reports, 1);
    TapNode("TouchBoard");
    Run(10);
    EXPECT_EQ(reports, 1);
}

TEST_F(ProgressDisplay, ThePonyButtonListsTheGiftsAndTicksOffThoseReached) {
    plain::RegisterPopup(kFolder + "LevelRewardsPopup", [](SceneNode& content) {
        for (const char* name : {"PonyIcon", "Value", "MaxLevel", "NextLevel"}) Part<Sprite>(content, name);
        Part<Label>(content, "ExpDes");
        Part<Panel>(content, "GiftBox")->Node()->Add<ScrollView>();
    });
    Resources::RegisterTemplate(kFolder + "LevelGiftCoin", [](SceneNode& row) {
        for (const char* name :
             {"Get", "UnOpen", "Level", "LevelLab", "GemCount", "CoinBox_Open", "CoinBox_Close"}) {
            Part<Label>(row, name);
        }
    });
    const PlayerLevelTemplate* second = PlayerLevelTemplate::Tem(1001, 2);
    // Three points into level 2, which ExpDes shows relative to that level's own range.
    Game().SetPlayerExp(1001, second->MinExp + 3);
    TapNode("Root");
    Step();
    EXPECT_EQ(TextOf("ExpDes"), "3/" + std::to_string(second->MaxExp - second->MinExp));
    EXPECT_FALSE(SceneNode::Find("MaxLevel"));
    const SceneNode* list = SceneNode::Find("GiftBox");
    // One row per level from 2 to 20, so row 0 is level 2, which is reached, and row 1 is level 3,
    // which is not.
    ASSERT_EQ(list->ChildCount(), 19);
    EXPECT_TRUE(IsNear(list->Child(0)->LocalPosition(), {52, -112, 0}));
    EXPECT_TRUE(list->Child(0)->FindChild("Get")->IsActive());
    EXPECT_FALSE(list->Child(1)->FindChild("Get")->IsActive());
}

}  // namespace
}  // namespace fw
