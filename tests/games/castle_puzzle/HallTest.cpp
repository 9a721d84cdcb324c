#include "core/animation/Entity.h"
#include "core/progress/UserData.h"
#include "engine/render/MeshRenderer.h"
#include "games/castle_puzzle/hall/ArtifactHall.h"
#include "games/castle_puzzle/hall/HallRecords.h"
#include "tests/games/castle_puzzle/PuzzleTest.h"

namespace fw {
namespace {

using namespace HallRecords;

/// The chalice, 1003, takes a stone of kind 3 in its slot 1 and one of kind 1 in its slot 2.
class Hall : public PuzzleTest {
protected:
    void Open() {
        EnterAndStay();
        Scene().Hall->InitArtifact();
        Scene().Hall->InitGemContainer();
        Scene().Hall->OnReturnButtonTouchBegin(nullptr);
        Run(2.1f);
    }
    void VisitChalice() {
        TapNode("Stone/1003");
        Run(2.5f);
    }

    static std::string Saved(std::string_view key) { return UserData::Instance().GetValue(key).RealValue(); }
    static SceneNode* Stock(int kind) { return SceneNode::Find("Gem Container/" + GemName(kind)); }
    static SceneNode* Socket(int slot) {
        return SceneNode::Find(fmt::format("Stone/1003/{}", slot))->Child(0);
    }
    static float Shine() {
        return SceneNode::Find("PR_Artifact_03")
            ->Get<MeshRenderer>()
            ->SharedMaterial()
            ->NamedFloat("_TexWeight2");
    }

    /// A real finger is never quite still, and the stone follows it a moment later.
    void Offer(const SceneNode* item, const SceneNode* goal) {
        const Vector2 pixel = PixelOf(goal);
        Carry(item, pixel);
        MoveTo(pixel + Vector2(2, 0));
        Release();
        Run(1);
    }
};

TEST_F(Hall, AStoneIsSpentOnlyInASlotOfItsKindAndCanBeFlickedOutAgain) {
    AddGems("PR_Gem_03", 2);
    Open();
    VisitChalice();
    EXPECT_FALSE(Stock(1)->IsActive());

    Carry(Stock(3), PixelOf(Socket(2)) + Vector2(30, 0));
    EXPECT_EQ(Saved("PR_Gem_03"), "1");
    Release();
    Run(1);
    Tap(PixelOf(Stock(3)));
    Run(1);
    EXPECT_EQ(Saved("PR_Gem_03"), "2");

    // The second finds the slot taken.
    for (int stone = 0; stone < 2; ++stone) Offer(Stock(3), Socket(1));
    EXPECT_EQ(Saved("PR_Gem_03"), "1");
    EXPECT_EQ(Saved("Artifact_1003_Info"), ":PR_Gem_03:1");

    Drag(PixelOf(Socket(1)), PixelOf(Socket(1)) + Vector2(120, 0));
    Run(1);
    EXPECT_EQ(Saved("PR_Gem_03"), "2");
    EXPECT_EQ(Saved("Artifact_1003_Info"), "");
    EXPECT_TRUE(IsTouchable(Socket(1)) && Socket(1)->ChildCount() == 0);
}

TEST_F(Hall, StonesOutlastARestartAndTheLastOneWakesTheArtifactForGood) {
    AddGems("PR_Gem_01", 1);
    AddGems("PR_Gem_03", 1);
    Open();
    VisitChalice();
    Offer(Stock(3), Socket(1));
    EXPECT_EQ(Stock(3), nullptr);

    RestartEngine();
    content::RegisterAll();
    Open();
    VisitChalice();
    EXPECT_EQ(Socket(1)->ChildCount(), 1);
    Offer(Stock(1), Socket(2));
    EXPECT_EQ(Saved("Artifact_1003"), "True");
    EXPECT_TRUE(Shine() > 0.2f && Shine() < 0.9f) << Shine();
    Run(2);
    EXPECT_EQ(Shine(), 1);
    Drag(PixelOf(Socket(1)), PixelOf(Socket(1)) + Vector2(120, 0));
    Run(1);
    EXPECT_EQ(Saved("Artifact_1003_Info"), ":PR_Gem_03:1:PR_Gem_01:2");

    RestartEngine();
    content::RegisterAll();
    Open();
    VisitChalice();
    EXPECT_EQ(Shine(), 1);
    EXPECT_TRUE(mLog.Contains("Current Artifact is active!!!"));
}

TEST_F(Hall, TheGemBagGoesToTheFullestSleeperOfTheFirstFourOrNowhere) {
    UserData::Instance().SetValue("Artifact_1005_Info", ":PR_Gem_01:1:PR_Gem_02:2:damaged:9:");
    Open();
    ArtifactHall& hall = *Scene().Hall;
    EXPECT_EQ(hall.GetRandomUnactiveArtifact()->Name(), "1001");
    SaveInsets("1003", {{"PR_Gem_03", "1"}});
    hall.OnGemBagButtonTouchBegin(nullptr);
    Run(2.1f);
    const Vector3 stop = SceneNode::Find("CameraPos/Pos03")->Position();
    EXPECT_TRUE(IsNear(Camera::Main()->Node()->Position(), stop));

    for (const char* artifact : {"1001", "1002", "1003", "1004"}) Activate(artifact);
    hall.OnGemBagButtonTouchBegin(nullptr);
    Run(1);
    EXPECT_TRUE(IsNear(Camera::Main()->Node()->Position(), stop));
}

TEST_F(Hall, DragsTurnTheCameraOnlyNearAnArtifact) {
    Open();
    const auto turnByDrag = [this] {
        const float before = Camera::Main()->Node()->Euler().y;
        Drag({400, 110}, {800, 110});
        Run(0.3f);
        return DeltaAngle(before, Camera::Main()->Node()->Euler().y);
    };
    EXPECT_EQ(turnByDrag(), 0);
    VisitChalice();
    EXPECT_NEAR(turnByDrag(), -10, 0.5f);
}

TEST_F(Hall, BothKeysOpenTheChestWhichPaysStonesAndThenGemsOnce) {
    Open();
    P001Scene& scene = Scene();
    scene.SetActivePart(scene.mPart03, scene.mPart03Camera);
    SceneNode::Find("CupPopup")->SetActive(false);
    SceneNode* chest = scene.mPart03->FindChild("LockedChest");
    chest->SetActive(true);
    scene.mKeyContainer->SetActive(true);
    scene.Hall->SetChest(chest->Get<Entity>());

    Offer(scene.mKeyContainer->FindChild("Key01"), chest->FindChild("Key01"));
    EXPECT_FALSE(mLog.Contains("Chest is open"));
    Offer(scene.mKeyContainer->FindChild("Key02"), chest->FindChild("Key02"));
    int stones = 0;
    for (int kind = 1; kind <= kGemKinds; ++kind) stones += GemCount(GemName(kind));
    EXPECT_TRUE(stones == 1 || stones == 2) << stones;

    chest->Get<Entity>()->PlayAnimation("open", 0, Entity::kDefaultCompletion);
    AwaitNode("Part00");
    EXPECT_TRUE(scene.mDiamondNum >= 30 && scene.mDiamondNum <= 35) << scene.mDiamondNum;
}

}  // namespace
}  // namespace fw
