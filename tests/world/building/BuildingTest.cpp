/*
 * Puts single buildings on a small map of its own, without the rest of the game, and checks how
 * they load, block the way, change their look and answer touches. The fixture makes the map and
 * the camera, and Build sets a unit on a cell and lets one frame pass. The tests then drive the
 * unit or the map directly and read back materials, clips, positions and the saved text.
 * Animations, fades and taps depend on time, so the tests run the clock between an action and its
 * check.
 */
#include "core/GameLayers.h"
#include "core/animation/Entity.h"
#include "core/progress/UserData.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/MeshRenderer.h"
#include "tables/BuildingTemplate.h"
#include "tests/support/PlainGameTest.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/building/grid/Layout.h"
#include "world/building/shop/BuildingShop.h"
#include "world/building/widgets/BuildOperateBox.h"
#include "world/building/widgets/JumpArrows.h"

namespace fw {
namespace {

constexpr int kHouse = 1005;
constexpr int kFence = 4001;

/// A grid of 12 by 12 cells about the origin, seen from above, with a rock from (2, 2) to (3, 2.5).
class Buildings : public PlainGameTest {
protected:
    Buildings() {
        plain::BuildCameras();
        Camera::Main()->Node()->SetLocalTransform({0, 30, 0}, FromEuler(90, 0, 0), kOne);
        // Lives to the end of the constructor, so it spans the making of the rock and the map and
        // the setting of the map's fields.
        const BuildScope whole;
        SceneNode* rock = SceneNode::Create("Rock");
        // The rock fills half of cell (8, 8), which is enough to block that cell.
        rock->SetLocalTransform({2.5f, 0, 2.25f}, {}, {1, 1, 0.5f});
        rock->Add<BoxCollider>();
        mMap = ToolUtils::CreateSceneNode<BuildingMap>();
        mMap->Node()->SetLayer(kBuildLayer);
        mMap->XAxisUnitNumber = mMap->ZAxisUnitNumber = 12;
        // With this offset cell (x, z) starts at the world point (x - 6, z - 6), so the grid
        // reaches from -6 to 6 both ways. Cell (3, 4) starts at (-3, -2).
        mMap->MapOffsetPos = {-6, -6};
        mMap->ObstacleRoot = rock;
    }

    // Enables the touch box itself, as the map is used here without an editor around it. The frame
    // at the end lets the unit update before a test looks at it.
    BuildingUnit* Build(int key, const BuildingPos& cell) {
        BuildingUnit* unit = mMap->CreateBuildingUnit(key, 0);
        mMap->PlaceBuildUnit(unit, cell, true);
        unit->TouchBox()->SetEnabled(true);
        Step();
        return unit;
    }

    // Returns the shared material, so comparing two results tells whether two renderers use the
    // very same one.
    static Ref<Material> LookOf(const SceneNode* node) { return node->Get<MeshRenderer>()->SharedMaterial(); }
    static std::string ClipOf(const BuildingUnit* unit) {
        return unit->Renderer()->Get<Entity>()->CurrentAnimationName();
    }

    Handle<BuildingMap> mMap;
};

TEST_F(Buildings, LoadingSkipsEveryBadEntryAndKeepsTheRest) {
    // The second house overlaps the first. 2147483647 still fits an int and has to be refused by
    // the grid, while 99999999999 overflows while it is read. The fence at x = -1 is valid: turned
    // once, it covers just the right column of its square, which is column 0.
    const std::string saved =
        "1005_3_4_-1;;1005_4_5_0;4010_9_8_0;junk;1012_0_0_0;4010_2147483647_0_0;4010_0_99999999999_0;4001_-1_"
        "0_1;";
    UserData::Instance().SetValue(Layout::kSavedKey, saved);
    mMap->LoadBuildingUnitsFromArchives();
    Step();

    const auto& town = mMap->QueryBuildUnits();
    ASSERT_EQ(town.size(), 2u);
    EXPECT_EQ(town[0]->GetArchivesStr(), "1005_3_4_1");
    EXPECT_EQ(town[1]->GetArchivesStr(), "4001_-1_0_1");
    // Cell (3, 4) starts at (-3, -2), and half of the three cells' width leads to the middle at
    // (-1.5, -0.5).
    EXPECT_TRUE(IsNear(town[0]->RendererRoot()->Position(), {-1.5f, 0, -0.5f}));
    EXPECT_EQ(mMap->Node()->ChildCount(), 2);
    // Eight entries hold text and two of them are kept, which leaves six complaints. The empty
    // entry between the semicolons is passed over without one.
    EXPECT_EQ(mLog.Count("错误的物件摆放，自动销毁！"), 6);
    EXPECT_TRUE(mLog.Contains("！   Key: 1005  Pos:4-5"));
    // Loading leaves the stored text as it was, bad entries included.
    EXPECT_EQ(UserData::Instance().GetValue(Layout::kSavedKey).RealValue(), saved);
}

TEST_F(Buildings, ObstaclesFollowTheBuildingsThatStand) {
    BuildingUnit* house = Build(kHouse, {0, 0});
    Build(kFence, {6, 1});
    mMap->ResetDynamicNavObstacle();
    // Obstacles are strips of cells: three for the house and one for the fence.
    EXPECT_EQ(SceneNode::FindAllOfType<NavObstacle>().size(), 4u);

    mMap->PickUpBuildUnit(house);
    mMap->ResetDynamicNavObstacle();
    const auto obstacles = SceneNode::FindAllOfType<NavObstacle>();
    ASSERT_EQ(obstacles.size(), 1u);
    // The fence covers cells (6, 1) and (7, 1), thus x from 0 to 2 and z from -5 to -4. One strip
    // of 2 by 1 about (1, -4.5) stands for both.
    EXPECT_TRUE(IsNear(obstacles[0]->Node()->Position(), {1, 0, -4.5f}));
    EXPECT_TRUE(IsNear(obstacles[0]->Node()->LocalScale(), {2, 1, 1}));
}

TEST_F(Buildings, ALiftedOneMarksItsCellsAndSharesItsLookAgainOnceDown) {
    const BuildingUnit* neighbour = Build(kFence, {0, 0});
    BuildingUnit* fence = Build(kFence, {0, 2});
    mMap->PickUpBuildUnit(fence);
    // This point lies in cell (7, 8), which is free, so the first marker turns green. The second
    // cell, (8, 8), is under the rock and turns red.
    fence->SetPos(Vector3(1.5f, 0, 2.5f), false);
    Run(1);
    EXPECT_EQ(ClipOf(fence), "Take");
    EXPECT_EQ(LookOf(fence->Renderer())->GetShader()->Name, "QmShader/SoftEdge_TopRender");
    EXPECT_NE(LookOf(neighbour->Renderer())->GetShader(), LookOf(fence->Renderer())->GetShader());
    EXPECT_EQ(LookOf(fence->GridsList()[0].GridObject)->MainColor(), (Color{0.3f, 1, 0, 1}));
    EXPECT_EQ(LookOf(fence->GridsList()[1].GridObject)->MainColor(), (Color{1, 0.3f, 0, 1}));
    EXPECT_GT(fence->TouchBox()->WorldBounds().Min.y, 3) << "drawn on top, so touched first";

    // The second turn comes three frames after the first, and the fence is put down right away. It
    // still has to come to rest exactly at its final angle and place.
    fence->SetRotateValue(1);
    Step(3);
    fence->SetRotateValue(2);
    mMap->PlaceBuildUnit(fence, {0, 2}, false);
    Run(1);
    EXPECT_EQ(ClipOf(fence), "Idle");
    EXPECT_FALSE(fence->GridsRoot()->IsActive());
    // Turned twice, the fence lies in the upper row of its 2 by 2 square. From cell (0, 2) that
    // row spans x from -6 to -4 and z from -3 to -2, with its middle at (-5, -2.5).
    EXPECT_TRUE(IsNear(fence->RendererRoot()->Position(), {-5, 0, -2.5f}));
    EXPECT_TRUE(IsNear(fence->RendererRoot()->Forward(), -kForward));
    EXPECT_NEAR(fence->TouchBox()->WorldBounds().Min.y, 0, 1e-3f);
    for (const char* part : {"Renderer", "Renderer_Shadow"}) {
        EXPECT_EQ(LookOf(fence->Node()->FindDescendant(part)),
                  LookOf(neighbour->Node()->FindDescendant(part)));
    }
}

TEST_F(Buildings, StayFadedWhileTheyCoverThePony) {
    BuildingUnit* house = Build(kHouse, {0, 0});
    const Ref<Material> standing = LookOf(house->Renderer());
    // The requests come 0.3 seconds apart, and each one has to prolong the fade rather than start
    // it afresh or let it run out.
    for (int request = 0; request < 4; ++request) {
        house->FadeOutWhenCoverPony();
        Run(0.3f);
        EXPECT_FLOAT_EQ(LookOf(house->Renderer())->MainColor().a, 0.2f);
        EXPECT_EQ(house->Node()->Layer(), kIgnoreRaycastLayer);
    }
    Run(0.5f);
    // The building gets back the material it had before. That one is still white, so the fade must
    // have worked on another material and not on the one other buildings share.
    EXPECT_EQ(LookOf(house->Renderer()), standing);
    EXPECT_EQ(standing->MainColor(), kWhite);
    EXPECT_EQ(house->Node()->Layer(), kBuildLayer);

    // Lifting in the middle of a fade wins: the end of the fade must not bring the standing look
    // back a second later.
    house->FadeOutWhenCoverPony();
    mMap->PickUpBuildUnit(house);
    Run(1);
    EXPECT_EQ(LookOf(house->Renderer())->GetShader()->Name, "QmShader/SoftEdge_TopRender");
}

TEST_F(Buildings, OnlyAQuickTapWhileWalkingPlaysTheTapAnimation) {
    const BuildingUnit* house = Build(kHouse, {3, 3});
    const Vector2 pixel = PixelOf(house->Node());
    // Three touches that must not count: one held for 0.35 seconds, one that moves by 20 pixels,
    // and a proper tap while the stage is the editor.
    Press(pixel);
    Run(0.35f);
    Release();
    Drag(pixel, pixel + Vector2(20, 0), 0.1f);
    Game().CurSceneStage = WorldStage::Editor;
    Tap(pixel);
    EXPECT_EQ(ClipOf(house), "Idle");

    Game().CurSceneStage = WorldStage::Standard;
    Tap(pixel);
    EXPECT_EQ(ClipOf(house), "Special");
    Run(1.2f);
    EXPECT_EQ(ClipOf(house), "Idle");
}

TEST_F(Buildings, ACopyArrowAnswersATapButNotADrag) {
    BuildingUnit* fence = Build(kFence, {5, 5});
    std::vector<UnitDirection> chosen;
    // The directions are flags in one mask, and a direction left out of it gets no arrow.
    fence->ShowCopyArrows(static_cast<int>(UnitDirection::Left) | static_cast<int>(UnitDirection::Up),
                          [&](UnitDirection direction) { chosen.push_back(direction); });
    Run(0.4f);
    EXPECT_FALSE(SceneNode::Find("tipRight"));
    const Vector2 up = PixelOf(SceneNode::Find("tipUp"));
    EXPECT_GT(up.y, PixelOf(fence->Node()).y);
    // A drag that starts on an arrow neither picks it nor takes the arrows away, so the tap on the
    // other one still counts. That tap then removes them all.
    Drag(up, up + Vector2(30, 0));
    Run(0.4f);
    TapNode("tipLeft");
    EXPECT_EQ(chosen, std::vector{UnitDirection::Left});
    EXPECT_FALSE(SceneNode::Find("tipUp"));
}

TEST_F(Buildings, BoxesAndRingsLeaveTheirRegistriesWithTheScene) {
    BuildingUnit* house = Build(kHouse, {3, 3});
    // Showing the box again for the same building must leave one open box, not two.
    for (int time = 0; time < 2; ++time) BuildOperateBox::Show(house, nullptr, true, true, true, true);
    JumpArrows::Show(house, 5);
    EXPECT_EQ(BuildOperateBox::OpenCount(), 1);
    EXPECT_EQ(JumpArrows::FillingCount(), 1);
    Scenes::Load("Boot");
    Step();
    EXPECT_EQ(BuildOperateBox::OpenCount(), 0);
    EXPECT_EQ(JumpArrows::FillingCount(), 0);
}

TEST_F(Buildings, TheShopHandsOutOnlyWhatIsEarnedAndUnlocked) {
    using enum BuildingShopItem::BuildingItemState;
    Game().SetGemCount(20);
    BuildingShop* shop = BuildingShop::Generate();
    int handedOut = 0;
    shop->OnDragOut.Add(shop, [&](BuildingShopItem*, int) { ++handedOut; });
    // The catalogue has no such rows.
    BuildingTemplate row = *BuildingTemplate::Tem(1001);
    // The item is pointed at a local copy of the row, so the test can change the condition and the
    // lock between refreshes without touching the catalogue.
    row.Condition = "1001:3";
    auto* item = shop->Node()->FindDescendant("Item_1001")->Get<BuildingShopItem>();
    item->Template = &row;
    // Refreshes first, so the item takes its state from the row as it is now, and asks for the
    // pixel after the wait, when the list has settled.
    const auto dragOut = [&] {
        shop->RefreshItems(1);
        Run(0.5f);
        const Vector2 pixel = PixelOf(item->Node());
        Drag(pixel, pixel + Vector2(160, 0));
    };
    shop->Show();
    Run(1.2f);
    TapNode("Type_1/Closed");
    Run(3);

    dragOut();
    EXPECT_EQ(item->State(), LevelLimit);
    EXPECT_EQ(TextOf("Item_1001/Level/LevelLab"), "Lv.3");
    // The level condition is met now, so the lock alone holds the item back.
    row.Condition = "1001:1";
    row.IsLocked = true;
    dragOut();
    EXPECT_EQ(item->State(), Locked);
    EXPECT_EQ(handedOut, 0);

    // An item that has just become available is new until it is first dragged out.
    row.IsLocked = false;
    shop->RefreshItems(1);
    EXPECT_EQ(item->State(), New);
    dragOut();
    EXPECT_EQ(handedOut, 1);
    EXPECT_EQ(item->State(), Normal);
}

}  // namespace
}  // namespace fw
