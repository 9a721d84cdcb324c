/*
 * Tests single parts of the hub, each on a few nodes built for it and without the hub scene
 * itself. A step after the building lets the parts start before they are checked.
 */
#include <set>

#include "content/kit/Layout.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/Projector.h"
#include "ponies/hub/GoodsProjector.h"
#include "ponies/hub/RandomPoints.h"
#include "ponies/ring/GameItem.h"
#include "tests/support/GameTest.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

using HubPieces = GameTest;

TEST_F(HubPieces, RoamPointsAreTaggedAndThoseOffTheLawnDropped) {
    RandomPoints* points = nullptr;
    {
        const BuildScope scene;
        SceneNode* lawn = SceneNode::Create("Lawn");
        lawn->Add<NavSurface>()->SetRectangle({5.5f, 3.5f});
        points = lawn->Add<RandomPoints>();
        // Eight tiles by two give nine by three corners, one unit apart around the origin. The
        // lawn reaches 2.75 by 1.75 from its centre, so only x from -2 to 2 stays: 5 * 3 = 15
        // points.
        points->Width = points->WidthTileNum = 8;
        points->Height = points->HeightTileNum = 2;
        points->CenterPosX = 4;
        // Far past the last row, so it is brought back to that row and the centre point lies at
        // (0, 1).
        points->CenterPosY = 99;
        points->CenterRadius = 1;
    }
    ASSERT_EQ(points->Points().size(), 15u);
    const auto tagNear = [&](float x, float z) {
        return points->Points()[points->QueryIndex({x, 0, z})].pointTag;
    };
    EXPECT_EQ(tagNear(0, 0.8f), RandomPoints::CenterPoint);
    EXPECT_EQ(tagNear(1, 1), RandomPoints::CenterArea);
    EXPECT_EQ(tagNear(1, 0), RandomPoints::OutSide);

    std::set<int> drawn;
    for (int draw = 0; draw < 60; ++draw) drawn.insert(points->RandomQuery(RandomPoints::CenterArea).value());
    // Within radius 1 of the centre lie (-1, 1), (1, 1) and (0, 0). Sixty draws make it
    // practically certain that each comes up.
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_FALSE(points->RandomQuery(0));
    EXPECT_TRUE(mLog.Contains("没有可用点！"));
}

TEST_F(HubPieces, AProjectorFitsItsParentAndLooksDown) {
    SceneNode* goods = SceneNode::Create("Goods");
    goods->SetPosition({1, 2, 3});
    goods->Add<BoxCollider>()->SetSize({4, 1, 2});
    SceneNode* shadow = SceneNode::Create("Shadow", goods);
    const auto* projector = shadow->Add<Projector>();
    shadow->Add<GoodsProjector>();
    Step();
    goods->SetEuler({0, 0, 180});
    Step();
    // The collider is 4 wide and 2 deep, hence 4 / 2.
    EXPECT_FLOAT_EQ(projector->AspectRatio, 2);
    EXPECT_FLOAT_EQ(projector->OrthographicSize, 1.5f);
    // The parent was turned upside down after the first step, so the direction has to be kept up
    // and not just set once.
    EXPECT_TRUE(IsNear(shadow->Forward(), -kUp));
}

TEST_F(HubPieces, AListItemIsSelectedByATapAndFollowsADragOnlySoFarLeft) {
    SceneNode* node = kit::AddTouchArea(kit::AddUiRoot().Center, "Item", {}, {100, 100})->Node();
    kit::AddPicture(node, "Icon", "IconStar");
    kit::AddPicture(node, "Selected", "IconTick");
    node->Add<DragObject>()->NoTouchEffect = true;
    int selections = 0;
    node->Add<GameItem>()->OnSelected.Add(nullptr, [&](GameItem*) { ++selections; });
    Step();
    Tap({640, 360});
    Run(0.5f);

    Press({640, 360});
    MoveTo({240, 360}, 1);
    // The finger went 400 pixels to the left, but the item stops at about 150.
    EXPECT_NEAR(node->LocalPosition().x, -150, 15);
    Release();
    // Still the one from the tap: letting go after the drag must not select again.
    EXPECT_EQ(selections, 1);
}

}  // namespace
}  // namespace fw
