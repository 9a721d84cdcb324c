/*
 * Plays the town editor through the whole game, with taps, holds and drags at screen pixels, and
 * checks the saved layout, the gems and the widgets on show. Enter stores gems and a layout,
 * boots, walks into the world and opens the editor; the other helpers turn cells and node names
 * into touches and wait until things rest. The last test lets two random fingers loose for many
 * frames and checks after every one that gems, grid and saved text still agree.
 */
#include <set>

#include "core/progress/UserData.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Button.h"
#include "tables/BuildingTemplate.h"
#include "tests/support/GameTest.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/building/MainScene_Editor.h"
#include "world/building/grid/Layout.h"
#include "world/building/shop/BuildingShop.h"
#include "world/building/widgets/JumpArrows.h"
#include "world/camera/CameraMoveZoom.h"

namespace fw {
namespace {

/// A house of 3 by 3 cells for 20 gems, and a fence of 2 by 1 for 10 that can be copied.
constexpr const char* kTown = "1001_31_33_0;4001_37_33_0;";

class TownEditor : public GameTest {
protected:
    // The layout has to be stored before the world is entered, as the map is filled from it there.
    // The camera is set last, so that the cells the tests use are in view.
    void Enter(int gems, const std::string& town = kTown) {
        Game().SetGemCount(gems);
        UserData::Instance().SetValue(Layout::kSavedKey, town);
        Boot();
        GoTo("MainScene");
        Run(1.5f);
        TapNode("EditBtn");
        Run(2.6f);
        LookAt({36, 35});
    }

    static MainScene& World() { return static_cast<MainScene&>(*Game().Pbase); }
    static BuildingMap& Map() { return *World().PData.BuildMap; }
    // Relies on the scene having an editor; the result is null while nothing is selected.
    static BuildingUnit* Selected() { return SceneNode::FindAllOfType<MainScene_Editor>().at(0)->Selected(); }
    static BuildingShop& Shop() { return *SceneNode::Find("BuildingShop")->Get<BuildingShop>(); }
    static std::string Saved() { return UserData::Instance().GetValue(Layout::kSavedKey).RealValue(); }
    static int Gems() { return Game().QueryGemCount(); }
    static bool IsOffered(const char* button) { return SceneNode::Find(button)->Get<Button>()->IsEnabled(); }

    // The map gives the corner of a cell, and half a cell more leads to its middle.
    static Vector3 Middle(const BuildingPos& cell) {
        return Map().CalcLocalPosByMapPos(cell) + Vector3(0.5f, 0, 0.5f);
    }
    // Holds just for the camera as it stands now, so ask again after anything that may have moved
    // it.
    static Vector2 Pixel(const BuildingPos& cell) { return Camera::Main()->WorldToScreen(Middle(cell)); }
    // Jumps to the goal instead of gliding there, so that a pixel asked for right afterwards is
    // already the right one.
    static void LookAt(const BuildingPos& cell) {
        World().PData.MoveZoomCamera->MoveToTarget(Middle(cell));
        World().PData.MoveZoomCamera->FixPositionToDest();
    }

    /// Each of these lets the box and the camera come to rest.
    void TapCell(const BuildingPos& cell) {
        Tap(Pixel(cell));
        Run(1.5f);
    }
    void Choose(const char* button) {
        TapNode(button);
        Run(1.5f);
    }
    // A fixed spot near the lower right corner of the screen, where the tests have neither a
    // building nor a button.
    void TapGround() {
        Tap({1200, 80});
        Run(1.5f);
    }
    /// Leads the finger that holds a building until it is over the cell, as the camera may move meanwhile.
    void CarryTo(const BuildingPos& cell) {
        // Asks for the pixel anew every quarter of a second. The step of one pixel to and fro
        // keeps the finger moving even when the camera has stopped.
        for (int step = 0; step < 6; ++step) MoveTo(Pixel(cell) + Vector2(step % 2, 0), 0.25f);
        Release();
        Run(1.5f);
    }
    // Holding for 0.6 seconds is long enough to lift a building. The building's own cell then
    // follows the finger, whichever of its cells was pressed: a house at (31, 33) taken at (32,
    // 34) and carried to (34, 36) ends up at (34, 36).
    void Move(const BuildingPos& from, const BuildingPos& to) {
        Press(Pixel(from));
        Run(0.6f);
        CarryTo(to);
    }
    /// Leaves the finger down.
    void PullOut(int key, float distance = 200) {
        const std::string tab = fmt::format("Type_{}", key / 1000);
        Tap(PixelOf(SceneNode::Find(tab)->GetInChildren<Button>()->Node()));
        Run(2.5f);
        const Vector2 icon = PixelOf(SceneNode::Find(fmt::format("Item_{}", key)));
        Press(icon);
        MoveTo(icon + Vector2(distance, 0), 0.3f);
    }
};

TEST_F(TownEditor, ATapLiftsAndASecondTapPutsDownButADragOnlyPans) {
    Enter(0);
    const Vector3 eye = Camera::Main()->Node()->Position();
    Drag(Pixel({32, 34}), Pixel({32, 34}) + Vector2(100, 0), 0.2f);
    Run(1);
    EXPECT_FALSE(Selected());
    // The view follows the finger: dragging to the right moves the camera to the left.
    EXPECT_LT(Camera::Main()->Node()->Position().x, eye.x - 1);
    EXPECT_FALSE(SceneNode::Find("JumpArrows"));

    // Cell (32, 34) is the middle of the house, which covers (31, 33) to (33, 35).
    TapCell({32, 34});
    ASSERT_TRUE(Selected() && Selected()->IsPickedUp());
    EXPECT_FALSE(IsOffered("Copy"));
    EXPECT_TRUE(IsOffered("Place"));
    // Too slow for a second tap.
    Press(Pixel({32, 34}));
    Run(0.4f);
    Release();
    Run(1);
    EXPECT_EQ(BuildOperateBox::OpenCount(), 1);

    TapCell({32, 34});
    EXPECT_FALSE(Selected());
    EXPECT_FALSE(SceneNode::Find("BuildOperateBox"));
    // A building that was lifted goes to the end of the list when it is put down, so the order
    // changes though nothing has moved.
    EXPECT_EQ(Saved(), "4001_37_33_0;1001_31_33_0;");
}

TEST_F(TownEditor, AHeldBuildingMovesAndGoesBackFromATakenSpot) {
    Enter(0);
    Press(Pixel({37, 33}));
    // After 0.4 seconds the ring is still filling and the fence stands; 0.2 seconds later it is
    // lifted and the ring is gone.
    Run(0.4f);
    EXPECT_EQ(JumpArrows::FillingCount(), 1);
    EXPECT_FALSE(Selected()->IsPickedUp());
    Run(0.2f);
    EXPECT_EQ(JumpArrows::FillingCount(), 0);
    CarryTo({36, 36});
    Choose("Place");
    const std::string moved = "1001_31_33_0;4001_36_36_0;";
    EXPECT_EQ(Saved(), moved);

    // Carried onto the house and turned there, the fence has no valid place, so the tap on the
    // ground returns it to its last one. The turn is undone as well, and none of this costs a gem.
    Move({36, 36}, {31, 34});
    Choose("Rotate");
    EXPECT_FALSE(IsOffered("Place"));
    TapGround();
    EXPECT_EQ(Map().QueryBuildUnits().back()->GetArchivesStr(), "4001_36_36_0");
    EXPECT_EQ(Saved(), moved);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(TownEditor, TurningAtTheEdgeKeepsTheFootprintOnTheGrid) {
    Enter(0, "4001_40_47_0;");
    LookAt({40, 44});
    TapCell({40, 47});
    Choose("Rotate");
    ASSERT_TRUE(Selected());
    // Turned once, the fence covers two rows. From row 47, the last one, it would stick out, so it
    // is moved back to row 46.
    EXPECT_EQ(Selected()->GetArchivesStr(), "4001_40_46_1");
}

TEST_F(TownEditor, BuyingNeedsALongPullAndThePriceAndIsRefundedWhereNothingFits) {
    Enter(20);
    // Too short a pull: the icon returns to its item and nothing is paid.
    PullOut(1002, 100);
    Release();
    Run(0.5f);
    EXPECT_TRUE(SceneNode::Find("Item_1002/BuildingIcon"));
    EXPECT_EQ(Gems(), 20);

    // The price of 20 is paid as soon as the building leaves the shop, not when it is placed. The
    // shop closes meanwhile to free the view.
    PullOut(1002);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Shop().IsOpened());
    // The house stands here, and a new building has no earlier place to return to. Putting it down
    // therefore removes it, pays the price back and opens the shop again.
    CarryTo({32, 34});
    TapGround();
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(Saved(), kTown);
    EXPECT_FALSE(SceneNode::Find("BuildingAT02"));
    EXPECT_TRUE(Shop().IsOpened());

    PullOut(1002);
    CarryTo({36, 36});
    Choose("Place");
    EXPECT_EQ(Saved(), std::string(kTown) + "1002_36_36_0;");
    // With no gems left, the same long pull yields nothing.
    PullOut(1002);
    EXPECT_FALSE(Selected());
    EXPECT_EQ(Gems(), 0);
}

TEST_F(TownEditor, CopiesChainUntilTheGemsRunOutAndRemovalRefunds) {
    // The house covers columns 34 to 36, right up to the fence at 37, so there is no room for a
    // copy on the left.
    Enter(25, "1001_34_33_0;4001_37_33_0;");
    TapCell({38, 33});
    Choose("Copy");
    EXPECT_FALSE(SceneNode::Find("tipLeft"));
    // The first copy lands at (37, 35) and leaves 15 gems. Choosing the next arrow puts it down
    // and makes another at (39, 35), which leaves 5. That is less than the price of 10, so no more
    // arrows are offered.
    Choose("tipUp");
    Choose("tipRight");
    EXPECT_FALSE(SceneNode::Find("tipRight"));
    EXPECT_EQ(Gems(), 5);
    // The last copy is paid for but still in hand, so it is not in the saved text yet.
    EXPECT_EQ(Saved(), "1001_34_33_0;4001_37_33_0;4001_37_35_0;");
    TapGround();
    EXPECT_FALSE(Shop().IsOpened());

    TapCell({40, 35});
    EXPECT_FALSE(IsOffered("Copy"));
    // The pixel is looked up once, as the first tap may take the button away. The quick second tap
    // must not refund again: 5 and 10 make 15.
    const Vector2 bin = PixelOf(SceneNode::Find("Remove"));
    Tap(bin);
    Tap(bin);
    EXPECT_EQ(Gems(), 15);
    EXPECT_EQ(Saved(), "1001_34_33_0;4001_37_33_0;4001_37_35_0;");
}

TEST_F(TownEditor, BuyingTakesTheCopyArrowsOffTheBuildingItPutsDown) {
    Enter(100);
    TapCell({37, 33});
    Choose("Copy");
    ASSERT_TRUE(SceneNode::Find("tipUp"));
    // Pulling a house out of the shop puts the selected fence down first, and its arrows have to
    // go with it.
    PullOut(1001);
    EXPECT_FALSE(SceneNode::Find("tipUp"));
}

TEST_F(TownEditor, ALiftedPurchaseSurvivesTheBackgroundAndQuitting) {
    Enter(40, "");
    PullOut(1001);
    CarryTo({36, 36});
    // The house has been paid for but not confirmed. Going to the background has to save it where
    // it is, or the gems would be lost if the game ended there.
    mEngine->SetInBackground(true);
    EXPECT_EQ(Saved(), "1001_36_36_0;");
    mEngine->SetInBackground(false);

    // The same for quitting outright: the second purchase is still in hand when the engine
    // restarts.
    PullOut(1002);
    CarryTo({32, 36});
    RestartEngine();
    EXPECT_EQ(Saved(), "1001_36_36_0;1002_32_36_0;");
    EXPECT_EQ(Gems(), 0);
}

TEST_F(TownEditor, GoingBackPutsDownAndMovesTheObstacles) {
    Enter(0);
    // Leaves the house in hand, so going back has to put it down, save it and rebuild the
    // obstacles.
    Move({32, 34}, {34, 36});
    Choose("EditGoback");
    Run(1);
    EXPECT_EQ(Game().CurSceneStage, WorldStage::Standard);
    EXPECT_EQ(Saved(), "4001_37_33_0;1001_34_36_0;");
    // The old middle of the house can be walked on again, while its new middle at (35, 37) cannot.
    EXPECT_TRUE(Navigation::NearestPoint(Middle({32, 34}), 0.3f));
    EXPECT_FALSE(Navigation::NearestPoint(Middle({35, 37}), 0.3f));
    EXPECT_FALSE(SceneNode::Find("DarkMask"));

    LookAt({35, 37});
    TapCell({35, 37});
    EXPECT_FALSE(Selected());
}

/// Two fingers that act at random, mostly on what can be touched, and never wait for each other.
class RandomBuilder : public TownEditor {
protected:
    // What the town and the purse are worth together, in gems. It has to stay the same through
    // every purchase, copy, refund and removal.
    static constexpr int kWealth = 700;

    // Called once per frame for each finger. A touch of 50 frames rests for 30, moves for 19 and
    // is lifted on the last; a tap has 3 frames and does not move.
    void Act(long source) {
        Finger& finger = mFingers[source];
        if (finger.FramesLeft == 0) {
            // The second finger mostly rests.
            if (mChance.Value() > (source == 0 ? 0.08f : 0.004f)) return;
            Begin(finger);
            Input::FeedTouchDown(source, finger.At);
        } else if (--finger.FramesLeft == 0) {
            Input::FeedTouchUp(source, finger.At);
        } else if (finger.FramesLeft < finger.MovingFrames) {
            Input::FeedTouchMove(source, finger.At += finger.Pace);
        }
    }

    /// No gem is made or lost, no two buildings overlap, and the grid and the saved text agree with them.
    void CheckTown() {
        // A lifted building is missing from the map's list but has been paid for, so its price is
        // added here. One that is selected but still stands is counted in the loop.
        const BuildingUnit* lifted = Selected() && Selected()->IsPickedUp() ? Selected() : nullptr;
        int worth = Gems() + (lifted ? lifted->Template->GemPrice : 0);
        std::set<std::pair<int, int>> covered;
        for (const BuildingUnit* unit : Map().QueryBuildUnits()) {
            worth += unit->Template->GemPrice;
            for (const BuildingPos& offset : unit->GetFootprint().Cells) {
                const BuildingPos cell(unit->GetPos().X + offset.X, unit->GetPos().Z + offset.Z);
                ASSERT_TRUE(Map().Cells().Contains(cell) && covered.emplace(cell.X, cell.Z).second);
                // Exactly one obstacle per cell: none would mean a building the grid has
                // forgotten, and two a cell that was never cleared.
                ASSERT_EQ(Map().GetGridObstacleNum(cell.X, cell.Z), 1);
            }
            ASSERT_NE(Saved().find(unit->GetArchivesStr() + ';'), std::string::npos);
        }
        ASSERT_EQ(worth, kWealth);
        ASSERT_GE(Gems(), 0);
        // A building lifted from its place keeps its saved entry until it is put down, which makes
        // one entry more than there are standing buildings. A new one has no entry yet.
        const std::size_t away = lifted && !lifted->IsNewBuilding();
        ASSERT_EQ(Layout::Entries(Saved()).size(), Map().QueryBuildUnits().size() + away);
    }

    // The fixed seed makes a failure happen again in the same frame.
    RandomStream mChance{7};

private:
    // No frames left means that the finger is up. The movement fills the end of a touch, so that a
    // hold can lift a building first.
    struct Finger {
        Vector2 At;
        Vector2 Pace;
        int FramesLeft = 0;
        int MovingFrames = 0;
    };

    void Begin(Finger& finger) {
        std::vector<Vector2> targets;
        for (const Collider* collider : Collider::AllRunning()) {
            const SceneNode* node = collider->Node();
            const bool isEditors = node->GetInParents<BuildingUnit>() || node->GetInParents<BuildingShop>() ||
                                   node->GetInParents<BuildOperateBox>();
            // Keeps what belongs to the editor and is topmost at its own pixel; anything covered
            // could not be touched there.
            if (!isEditors || TouchDispatcher::NodeAt(PixelOf(node)) != node) continue;
            // What is on offer only for the moment is the likelier choice.
            const bool isFleeting = node->Name().starts_with("tip") || node->GetInParents<BuildOperateBox>();
            targets.insert(targets.end(),
                           isFleeting                       ? 8
                           : node->Name() == "BuildingIcon" ? 3
                                                            : 1,
                           PixelOf(node));
        }
        finger.At = targets.empty() || mChance.Value() < 0.1f
                        ? Vector2(mChance.Range(300, 1280), mChance.Range(0, 560))
                        : targets[mChance.Range(0, static_cast<int>(targets.size()))];
        const SceneNode* touched = TouchDispatcher::NodeAt(finger.At);
        const bool isPull = touched && touched->Name() == "BuildingIcon";
        const bool isTap = !isPull && mChance.Value() < 0.7f;
        finger.FramesLeft = isTap ? 3 : mChance.Range(20, 70);
        finger.MovingFrames = isTap ? 0 : 20;
        // A pull moves for 19 frames and so covers between 76 and 684 pixels to the right. Some
        // pulls are thus too short to buy anything.
        finger.Pace = isPull ? Vector2(mChance.Range(4.0f, 36.0f), mChance.Range(-4.0f, 4.0f))
                             : mChance.InsideUnitCircle() * 12.0f;
    }

    Finger mFingers[2];
};

TEST_F(RandomBuilder, NeverLosesAGemOrOverlapsTwoBuildings) {
    // The starting town is worth 30, a house for 20 and a fence for 10, and the rest is in gems.
    Enter(kWealth - 30);
    std::set<std::string> towns;
    int copies = 0;
    for (int frame = 0; frame < 36000; ++frame) {
        Act(0);
        Act(1);
        // Happens about 18 times in 36000 frames, at whatever point the fingers have reached.
        if (mChance.Value() < 0.0005f) {
            mEngine->SetInBackground(true);
            mEngine->SetInBackground(false);
        }
        // Compared by address alone after the step, as the building may be gone by then.
        const BuildingUnit* before = Selected();
        Step();
        // A failed assertion merely leaves CheckTown, so it takes this one to end the test in the
        // same frame.
        ASSERT_NO_FATAL_FAILURE(CheckTown()) << "in frame " << frame;
        towns.insert(Saved());
        // A new building that does not ask for the shop to open again is a copy and not a
        // purchase.
        copies +=
            Selected() && Selected() != before && Selected()->IsNewBuilding() && !Selected()->NeedOpenShop();
    }
    // The fingers did get things built.
    EXPECT_GT(towns.size(), 60u);
    EXPECT_GT(copies, 3);
}

}  // namespace
}  // namespace fw
