#include <set>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "games/castle_puzzle/potions/PotionRecipe.h"
#include "ponies/Player.h"
#include "tables/PlayerLevelTemplate.h"
#include "tests/games/castle_puzzle/PuzzleTest.h"

namespace fw {
namespace {

class Potions : public PuzzleTest {
protected:
    void SetUp() override {
        EnterAndStay();
        Scene().GotoNextPart(Scene().mPart02, Scene().mPart02Camera);
        AwaitNode("P001GameBox");
        Run(1.2f);
    }

    static SceneNode* Stand() { return SceneNode::Find("PotionPos"); }
    static SceneNode* Potion(const std::string& name) { return SceneNode::Find("Popup/" + name); }
    static SceneNode* Wanted(int index) { return Potion(Scene().Potions->Formula()[index]); }
    static SceneNode* Unwanted() {
        for (SceneNode* potion : SceneNode::Find("Popup")->Children()) {
            if (potion->Get<DragObject>() &&
                std::ranges::count(Scene().Potions->Formula(), potion->Name()) == 0)
                return potion;
        }
        return nullptr;
    }
    static int Ticks() {
        int ticks = 0;
        for (const int place : {1, 2, 3})
            ticks += puzzle::Numbered(Scene().mPony->DialogTips(), "PR_Ok_0", place)->IsActiveSelf();
        return ticks;
    }
    static bool Shows(std::string_view effect, const SceneNode* potion) {
        return puzzle::Numbered(Stand(), effect, potion->Get<DragObject>()->Tag)
                   ->Get<ParticleSystem>()
                   ->ParticleCount() > 0;
    }

    void Confirm(int bottle) {
        TapNode(fmt::format("Item00{}", bottle));
        Run(0.5f);
        TapNode("OkBtn");
        AwaitNode("FormulaContainer");
        Scene().mDialogBox->Hide();
    }
    /// Until the potion is back and about to settle.
    void Pour(SceneNode* potion) {
        Carry(potion, PixelOf(Stand()));
        Release();
        ASSERT_TRUE(IsTouchable(potion->Parent())) << "It did not pour";
        ASSERT_TRUE(RunUntil([&] { return !IsTouchable(potion->Parent()); }));
    }
    void Brew() {
        for (const int index : {0, 1, 2}) Pour(Wanted(index));
        Run(0.3f);
    }
    void ExpectPayment(int gems, int exp) {
        AwaitScene(kHubSceneName);
        Run(4);
        EXPECT_EQ(Game().QueryGemCount(), gems);
        EXPECT_EQ(Game().QueryPlayerExp(Game().SelectPlayerKey()), exp);
        EXPECT_TRUE(Game().IsGameCompleted(PageNumber::P001));
    }
};

TEST_F(Potions, ATapOrALongPullChoosesABottleAndOnlyTheLastOneStays) {
    const Vector2 third = PixelOf(SceneNode::Find("Item003"));
    Drag(third, third + Vector2(0, 80));
    Run(0.5f);
    EXPECT_EQ(Scene().mPotionID, 0);
    EXPECT_EQ(SceneNode::Find("OkBtn"), nullptr);
    Drag(third, third + Vector2(0, 130));
    EXPECT_EQ(Scene().mPotionID, 3);

    // Quicker than a bottle grows.
    for (const char* item : {"Item002", "Item007", "Item005"}) TapNode(item);
    Run(0.6f);
    EXPECT_EQ(Scene().mPotionID, 5);
    for (int bottle = 1; bottle <= 7; ++bottle) {
        EXPECT_EQ(puzzle::Numbered(Stand(), "Potion_0", bottle) != nullptr, bottle == 5);
        EXPECT_TRUE(SceneNode::Find(fmt::format("Item00{}", bottle))->Get<DragObject>()->IsEnabled());
    }

    TapNode("OkBtn");
    TapNode("Item001");
    Run(1);
    EXPECT_EQ(Scene().mPotionID, 5);
    EXPECT_EQ(SceneNode::Find("OkBtn"), nullptr);
}

TEST_F(Potions, OnlyTheThreeDifferentPotionsOfTheRecipeCount) {
    Confirm(1);
    const auto& formula = Scene().Potions->Formula();
    EXPECT_EQ(std::set(formula.begin(), formula.end()).size(), 3u);

    const Vector3 home = Wanted(0)->Position();
    Carry(Wanted(0), PixelOf(Wanted(0)) - Vector2(60, 0));
    EXPECT_FALSE(IsNear(Wanted(0)->Position(), home, 0.1f));
    Release();
    Run(1);
    EXPECT_TRUE(IsNear(Wanted(0)->Position(), home, 0.002f));

    for (SceneNode* potion : {Unwanted(), Wanted(0), Wanted(0)}) {
        Carry(potion, PixelOf(Stand()));
        Release();
        Carry(Wanted(1), PixelOf(Stand()));  // Not while another pours.
        Release();
        Run(1.8f);
        EXPECT_EQ(Shows("Potion_RightParticle_0", potion), potion != Unwanted());
        EXPECT_EQ(Shows("Potion_WrongParticle_0", potion), potion == Unwanted());
        Run(2.5f);
        EXPECT_EQ(Ticks(), potion == Unwanted() ? 0 : 1);
    }
    EXPECT_TRUE(IsNear(Wanted(0)->Position(), home, 0.002f));
    EXPECT_EQ(Scene().mDiamondNum, 0);
}

TEST_F(Potions, APotionPickedUpWhileTheLastOneSettlesIsNotTakenForIt) {
    Confirm(1);
    Pour(Unwanted());
    Press(PixelOf(Wanted(0)));
    Run(0.5f);
    EXPECT_EQ(Ticks(), 0);
    MoveTo(PixelOf(Stand()), 0.6f);
    Run(6);
    EXPECT_EQ(Ticks(), 1);
}

TEST_F(Potions, AnEarlyExitPaysTheVisitsGemsAndTheBottlesBonusOnce) {
    Confirm(7);
    Brew();
    const int collected = Scene().mDiamondNum;
    EXPECT_TRUE(collected >= 30 && collected <= 35) << collected;
    // The story goes on behind the gem chest, and reaches its own ending before the chest has opened.
    Scene().OnClickGoback();
    Scene().OnClickGoback();
    ExpectPayment(collected + 27, 0);
}

TEST_F(Potions, TheStorysRewardStandsOnceItIsRecorded) {
    Confirm(7);
    Brew();
    ASSERT_TRUE(RunUntil([] { return Game().LastExpRewardsCount > 0; }));
    const Vector3 seen = Camera::Main()->WorldToViewport(Scene().mPony->Node()->Position());
    EXPECT_TRUE(Scene().mPony->Node()->IsActive() && seen.z > 0 && std::abs(seen.x - 0.5f) < 0.35f);
    Scene().OnClickGoback();
    // The chest's 50, and the gift of level 2, which the 10 experience reaches.
    ExpectPayment(50 + PlayerLevelTemplate::Tem(Game().SelectPlayerKey(), 2)->CoinRewards, 10);
    EXPECT_TRUE(Game().IsLastOpenedGame("P002"));
}

TEST_F(Potions, ThePopupViewClosesToAPointAndClearsItsMask) {
    SceneNode* mask = Scene().mPart02->FindDescendant("PopupMask");
    mask->SetActive(true);
    bool isHidden = false;
    Scene().Potions->HidePart02Popup([&] { isHidden = true; });
    Run(0.5f);
    EXPECT_TRUE(isHidden);
    EXPECT_FALSE(mask->IsActive());
    EXPECT_EQ(mask->Get<MeshRenderer>()->SharedMaterial()->MainColor(), kClear);
    EXPECT_EQ(Scene().mPart02->FindDescendant("PopupCamera")->Get<Camera>()->Viewport.width, 0);
}

}  // namespace
}  // namespace fw
