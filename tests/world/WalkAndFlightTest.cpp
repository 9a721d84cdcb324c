
/*
 * Plays through the castle world as a user would: walking, leading the pony, flying, collecting
 * and leaving for the puzzle. Most tests call Enter, which boots the game and reaches the world
 * through the main button, and then act through taps at the pixels where things appear. Results
 * are read from the pony's position and current clip, from the gem balance and from the scene
 * stage. Much of the world is animated, so the tests wait with RunUntil or for a fixed time before
 * they look.
 */
#include "core/progress/UserData.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/ring/GameEnterBox.h"
#include "tables/PlayerLevelTemplate.h"
#include "tests/support/GameTest.h"
#include "toolkit/popups/Dialogs.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/pickups/MainTrigger.h"
#include "world/pony/MainPlayer.h"
#include "world/stages/StageViewSwitch.h"

namespace fw {
namespace {

using SceneStage = MainScene::SceneStage;

class CastleWorld : public GameTest {
protected:
    void Enter() {
        Boot();
        TapNode("BtnMain");
        AwaitScene("MainScene");
        Run(1);
    }

    // The cast is unchecked, so this and the helpers built on it may be used only while MainScene
    // is the running scene, after Enter or GoTo.
    static MainScene& World() { return static_cast<MainScene&>(*Game().Pbase); }
    static MainPlayer& Pony() { return *World().PData.MainPony; }
    static Vector3 PonyAt() { return Pony().Node()->Position(); }
    // The pony hangs under its spawn node, whose position stays put while the pony walks.
    static Vector3 Spawn() { return Pony().Node()->Parent()->Position(); }
    static Vector2 Pixel(const Vector3& point) { return Camera::Main()->WorldToScreen(point); }
    static std::vector<MainTrigger*> Pickups() { return SceneNode::FindAllOfType<MainTrigger>(); }

    void TakeOff() {
        TapNode("Operate");
        // The rise has to be over before a test measures the height or taps the pony in the air.
        Run(2.2f);
    }
    [[nodiscard]] bool EntersThePuzzle() {
        return RunUntil([] { return Scenes::Current() == "P001"; });
    }
    [[nodiscard]] bool Plays(std::string_view clip) {
        // Waits up to 6 seconds for the clip to be the current one. Two calls in a row therefore
        // check an order, such as running first and idling afterwards.
        return RunUntil([&] { return Pony().CurrentAnimationName() == clip; }, 6);
    }
};

TEST_F(CastleWorld, TapWalksToTheCellsMiddleAndDragOnlyPans) {
    Enter();
    const Vector3 eye = Camera::Main()->Node()->Position();
    Drag({900, 200}, {800, 200});
    Run(0.5f);
    EXPECT_GT(Camera::Main()->Node()->Position().x, eye.x + 1);
    EXPECT_TRUE(IsNear(PonyAt(), Spawn(), 0.1f));

    // Cells are one unit wide, and the pony goes to the middle of the one tapped: 3.2 becomes 3.5
    // and 8.8 becomes 8.5.
    Tap(Pixel({3.2f, 0, 8.8f}));
    EXPECT_TRUE(Plays("0003_Run"));
    EXPECT_TRUE(Plays("0004_Idle"));
    EXPECT_TRUE(IsNear(PonyAt(), {3.5f, 0, 8.5f}, 0.15f));

    // A tap on the far hills takes it as far that way as it can go.
    Tap(Pixel({-8, 0, 45}));
    EXPECT_TRUE(RunUntil([] { return PonyAt().z > 23; }));
}

TEST_F(CastleWorld, LedPonyTakesTheCameraAlongAndALostOneComesBackIntoView) {
    Enter();
    const Vector3 eye = Camera::Main()->Node()->Position();
    Press(PixelOf(Pony().Node()));
    MoveTo({900, 300}, 0.2f);
    EXPECT_TRUE(IsNear(Camera::Main()->Node()->Position(), eye)) << "A drag from the pony is no pan";
    // The finger stays near the right edge for 8 * 0.7 = 5.6 seconds, wavering by 10 pixels so
    // that it keeps sending moves. The pony walks on towards it, and the camera has to follow to
    // keep it left of pixel 1050.
    for (int i = 0; i < 8; ++i) MoveTo({1100, i % 2 ? 300 : 310}, 0.7f);
    EXPECT_GT(PonyAt().x, Spawn().x + 10);
    EXPECT_LT(Pixel(PonyAt()).x, 1050);
    Release();
    ASSERT_TRUE(Plays("0004_Idle"));

    // Two pans of 800 pixels push the pony out past the right edge at 1280. Without further
    // touches it has to be back well inside the screen within 20 seconds.
    for (int i = 0; i < 2; ++i) Drag({300, 150}, {1100, 150});
    ASSERT_GT(Pixel(PonyAt()).x, 1280);
    EXPECT_TRUE(RunUntil([] { return Rect{128, 72, 1024, 432}.Contains(Pixel(PonyAt())); }, 20));
    EXPECT_FALSE(PBase::IsLoading);
}

TEST_F(CastleWorld, PonyWalksRoundABuildingThatFadesWhileItHidesIt) {
    // Stored before Enter, because the world has to find the building in the saved data when it
    // loads.
    UserData::Instance().SetValue("[BuildingUnits]", "1001_24_31_0;");
    Enter();
    BuildingUnit* house = World().PData.BuildMap->QueryBuildUnits().at(0);
    const Bounds walls = house->TouchBox()->WorldBounds();
    const auto opacity = [&] {
        return house->Renderer()->Get<MeshRenderer>()->SharedMaterial()->MainColor().a;
    };
    const auto walkTo = [&](const Vector3& goal) {
        // Led, as a tap behind the house would land on the house.
        Press(PixelOf(Pony().Node()));
        // The three moves end a pixel apart, so the finger is still moving when it reaches the
        // goal.
        for (int i = 0; i < 3; ++i) MoveTo(Pixel(goal) + Vector2(i, 0), 0.05f);
        Release();
        return RunUntil([&] {
            // Checked each time the wait looks at the pony, so a path that cuts through the
            // building fails even if it reaches the goal. The point is raised by 0.2 to lie above
            // the floor of the box.
            EXPECT_FALSE(walls.Contains(PonyAt() + kUp * 0.2f));
            return glm::distance(PonyAt(), goal) < 0.8f;
        });
    };

    // The first goal is in front of the building, where it hides nothing and stays opaque. The
    // second is behind its far corner, where it has to fade to 0.2, and walking home must bring it
    // back to 1.
    ASSERT_TRUE(walkTo({walls.Center().x, 0, walls.Min.z - 0.5f}));
    Run(1);
    EXPECT_EQ(opacity(), 1);
    ASSERT_TRUE(walkTo({walls.Max.x - 0.5f, 0, walls.Max.z + 0.5f}));
    Run(1);
    EXPECT_NEAR(opacity(), 0.2f, 0.01f);
    ASSERT_TRUE(walkTo(Spawn()));
    Run(1);
    EXPECT_EQ(opacity(), 1);
}

TEST_F(CastleWorld, OnlyAQuickTapOnTheWalkingPonyLeavesTheWorld) {
    Enter();
    Press(PixelOf(Pony().Node()));
    // Held for 0.4 seconds, the touch is no longer a tap, so the clip that leads to the puzzle
    // must not start.
    Run(0.4f);
    Release();
    Step(3);
    EXPECT_NE(Pony().CurrentAnimationName(), "0006_Itemget");

    TakeOff();
    // In the air the same quick tap only makes the pony fly a circle and return to hovering; no
    // scene may load.
    Tap(PixelOf(Pony().Node()));
    EXPECT_TRUE(Plays("0015_Fly_Circle"));
    EXPECT_TRUE(Plays("0009_Fly_Idle"));
    EXPECT_FALSE(PBase::IsLoading);

    TapNode("Goback");
    Run(2.2f);
    Tap(PixelOf(Pony().Node()));
    EXPECT_TRUE(Plays("0006_Itemget"));
    EXPECT_TRUE(EntersThePuzzle());
}

TEST_F(CastleWorld, FlightKeepsSixSweetsAndEachPaysOneGem) {
    Enter();
    Game().TriggerCount = 6;
    const int gems = Game().QueryGemCount();
    TakeOff();
    EXPECT_NEAR(PonyAt().y, World().PonyFlyHeight, 0.15f);
    Run(4);
    // An assertion that stops the test, because the search for the nearest below needs at least
    // one pickup.
    ASSERT_EQ(Pickups().size(), 6u);

    // The nearest, so that it meets no other on the way.
    const Handle<MainTrigger> sweet = std::ranges::min(
        Pickups(), {}, [](MainTrigger* one) { return glm::distance(one->Node()->Position(), PonyAt()); });
    Tap(PixelOf(sweet->Node()));
    // The handle turns empty once the sweet is destroyed, which marks the end of its collection.
    ASSERT_TRUE(RunUntil([&] { return !sweet; }, 8));
    Run(2);
    EXPECT_EQ(Game().QueryGemCount(), gems + 1);
    // The collected sweet has been replaced, so there are six again.
    EXPECT_EQ(Pickups().size(), 6u);

    TapNode("Goback");
    Run(2.2f);
    // Landing clears the sky and the progress bar, and the pony must be back at its spawn and at
    // its usual size of 2.
    EXPECT_TRUE(Pickups().empty());
    EXPECT_FALSE(World().PData.FlyProgressBar);
    EXPECT_EQ(Game().TriggerCount, 6);
    EXPECT_TRUE(IsNear(PonyAt(), Spawn(), 0.15f));
    EXPECT_TRUE(IsNear(Pony().Node()->LocalScale(), Vector3(2)));
}

TEST_F(CastleWorld, GemIsPaidEvenIfTheSceneEndsUnderIt) {
    Enter();
    Game().TriggerCount = 6;
    const int gems = Game().QueryGemCount();
    TakeOff();
    Pickups().at(0)->Node()->SetPosition(PonyAt());
    // The count drops as soon as the sweet is touched, while the gem is still to come. The balance
    // check after it makes sure that the scene really ends in that gap.
    ASSERT_TRUE(RunUntil([] { return Game().TriggerCount == 5; }, 1));
    ASSERT_EQ(Game().QueryGemCount(), gems);
    Scenes::Load(kHubSceneName);
    Run(2);
    EXPECT_EQ(Game().QueryGemCount(), gems + 1);
}

TEST_F(CastleWorld, OtherPickupsPayAndLingerInTheirOwnWays) {
    struct Kind {
        std::function<MainTrigger*(SceneNode*)> Make;
        int Gems;
        float Seconds;
    };
    // The makers use World(), but they do not run until the loop calls them, so the table can be
    // built before the scene is entered.
    const Kind kinds[] = {
        {[](SceneNode* at) { return MainTrigger::Create<GemTrigger>("1001", at, &World()); }, 3, 2},
        {[](SceneNode* at) { return MainTrigger::Create<WhiteCloudTrigger>("1001", at, &World()); }, 0, 2},
        {[](SceneNode* at) { return MainTrigger::Create<DarkCloudTrigger>("1001", at, &World()); }, 0, 7}};
    Enter();
    TakeOff();
    SceneNode* place = SceneNode::Create();
    place->SetPosition(PonyAt());
    // Placed on the pony, each pickup is collected at once. It must still exist 0.1 seconds before
    // its time and be gone 0.6 seconds after it: for the dark cloud, at 6.9 and 7.6 seconds.
    for (const Kind& kind : kinds) {
        const int gems = Game().QueryGemCount();
        const Handle<MainTrigger> pickup = kind.Make(place);
        Run(kind.Seconds - 0.1f);
        EXPECT_TRUE(pickup);
        Run(0.7f);
        EXPECT_FALSE(pickup);
        EXPECT_EQ(Game().QueryGemCount(), gems + kind.Gems);
    }
}

TEST_F(CastleWorld, PendingRewardsArePaidOnArrival) {
    Boot();
    const int pony = Game().SelectPlayerKey();
    const int gems = Game().QueryGemCount();
    Game().LastGemRewardsCount = 7;
    // A full level's worth of experience, enough to lift the pony to level 2. The balance then
    // grows by the 7 pending gems and by that level's own reward.
    Game().LastExpRewardsCount = Game().GetLevelTemplate(pony)->MaxExp;
    GoTo("MainScene");
    EXPECT_EQ(Game().QueryGemCount(), gems + 7 + PlayerLevelTemplate::Tem(pony, 2)->CoinRewards);
    EXPECT_EQ(Game().QueryPlayerLevel(pony), 2);
    EXPECT_EQ(Game().LastGemRewardsCount + Game().LastExpRewardsCount, 0);
    EXPECT_TRUE(SceneNode::Find("LevelUpPopup"));

    // At the top level, experience is dropped, so that no other pony gets it later.
    GoTo(kHubSceneName);
    Game().SetPlayerExp(pony, 1'000'000);
    Game().LastExpRewardsCount = 5;
    GoTo("MainScene");
    EXPECT_EQ(Game().LastExpRewardsCount, 0);
    EXPECT_EQ(Game().QueryPlayerExp(pony), 1'000'000);
}

TEST_F(CastleWorld, NearViewAnswersLongStrokes) {
    Enter();
    World().SetSceneStage(SceneStage::NearView);
    Run(1);
    const Vector2 back = PixelOf(Pony().Node());
    Press(back);
    // The finger goes 290 up, 290 back and then 60 up, 640 in all, but ends only 60 from its
    // start. The pony is still idle after the first 580, and the caress has begun by the release.
    MoveTo(back + Vector2(0, 290), 0.2f);
    MoveTo(back, 0.2f);
    EXPECT_EQ(Pony().CurrentAnimationName(), "0004_Idle");
    MoveTo(back + Vector2(0, 60), 0.2f);
    Release();
    EXPECT_EQ(Pony().CurrentAnimationName(), "caress_01");
    EXPECT_TRUE(Plays("0004_Idle"));

    TapNode("Goback");
    Run(2.2f);
    EXPECT_EQ(Game().CurSceneStage, SceneStage::Standard);
    // Going back also has to return the player's box to its resting place.
    EXPECT_TRUE(IsNear(World().PData.PlayerInfoBox->Node()->LocalPosition(), kZero));
}

TEST_F(CastleWorld, AdventureLandsAtTheGateAndStartsThePuzzle) {
    Enter();
    World().SetSceneStage(SceneStage::Adventure);
    // The order counts: the pony flies straight, then stands at the gate, and only afterwards does
    // the puzzle load.
    ASSERT_TRUE(Plays("0010_Fly_Straight"));
    ASSERT_TRUE(Plays("0004_Idle"));
    EXPECT_TRUE(IsNear(PonyAt(), SceneNode::Find("Art/AdvEntranceBuild/PonySpawn")->Position()));
    EXPECT_TRUE(EntersThePuzzle());
}

TEST_F(CastleWorld, TheFliersWholeBodyCollectsAndAPopupEndsTheSteering) {
    Enter();
    TakeOff();
    const int gems = Game().QueryGemCount();
    SceneNode* place = SceneNode::Create();
    // The sweet lies above and ahead of the pony's origin and has a radius of just 0.1, so it is
    // collected only if the pony's collider reaches that far.
    place->SetPosition(Pony().Node()->ToWorld({0, 0.3f, 0.45f}));
    auto* sweet = MainTrigger::Create<SugarTrigger>("1001", place, &World());
    sweet->Node()->Get<SphereCollider>()->SetRadius(0.1f);
    Run(2);
    EXPECT_EQ(Game().QueryGemCount(), gems + 1);

    Press({900, 200});
    UIGetFreeVideo::Show();
    Run(1);
    // The goal is read after the popup has opened and one more move has come in. The long move
    // that follows, with the same finger still down, must not change it.
    MoveTo({920, 200});
    const Vector3 goal = Pony().Agent()->Destination();
    MoveTo({300, 200}, 0.2f);
    Release();
    EXPECT_TRUE(IsNear(Pony().Agent()->Destination(), goal));
}

TEST_F(CastleWorld, ExperienceFromASweetCanRaiseALevelAndPayItsGift) {
    // Set before the world loads, 3 points short of level 2, so that the experience of one sweet
    // is enough.
    Game().SetPlayerExp(1001, PlayerLevelTemplate::Tem(1001, 2)->MinExp - 3);
    Enter();
    const int gems = Game().QueryGemCount();
    // Called directly, without flight or collision, so the balance changes by the level's gift
    // alone.
    MainTrigger::Create<SugarTrigger>("1001", SceneNode::Find("_TriggerRoot")->Child(0), &World())
        ->OnGetExp();
    Run(3);
    // Tapped once the rise in level has had 3 seconds to come up; the level and the gift are read
    // after a further 5.
    Tap({640, 360});
    Run(5);
    EXPECT_EQ(Pony().Level(), 2);
    EXPECT_EQ(Game().QueryGemCount(), gems + PlayerLevelTemplate::Tem(1001, 2)->CoinRewards);
}

TEST_F(CastleWorld, TheFoldOutButtonsAndTheRingWorkOnceTheyAreBroughtOut) {
    Enter();
    // The buttons are folded away until Open, and need half a second before NearView can be
    // tapped.
    World().PData.ViewSwitchButton->Open();
    Run(0.5f);
    TapNode("NearView");
    Run(2.5f);
    // The button named NearView leads to the Editor stage, not to the stage of the same name that
    // another test sets directly.
    EXPECT_EQ(Game().CurSceneStage, SceneStage::Editor);

    World().SetSceneStage(SceneStage::Standard);
    World().InitGameBox();
    Step(2);
    // Brings the ring out and has to report that it did so. P001 can be tapped once the 1.2
    // seconds of its entrance are over.
    EXPECT_TRUE(World().DoFirstEnterScene());
    Run(1.2f);
    TapNode("Root/P001");
    EXPECT_TRUE(EntersThePuzzle());
}

}  // namespace
}  // namespace fw
