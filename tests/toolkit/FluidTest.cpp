/*
 * Watches a round fluid surface by reading its mesh and collider after each stretch of time. The
 * surface is a grid of 12 directions by 15 rings around a centre, cut short where a wall stands
 * and raised by waves. A touch reaches it through its collider, so the level has to be set and
 * stepped before the tap is aimed.
 */
#include "tests/toolkit/WorldPiecesTest.h"
#include "toolkit/fluid/QmFluidWave.h"

namespace fw {
namespace {

class FluidTest : public WorldPiecesTest {
protected:
    /// In the direction of +x.
    Vector3 Vertex(int ring) const { return MeshOf(mFluid->Node()).Positions[FluidGrid{12, 15}.At(ring, 0)]; }

    QmFluidWave* mFluid = SceneNode::Create()->Add<QmFluidWave>();
};

TEST_F(FluidTest, FillsUpToItsWallsAndItsLevel) {
    SceneNode* wall = SceneNode::Create();
    wall->SetPosition({3.5f, 0, 0});
    wall->Add<BoxCollider>()->SetSize({1, 4, 1});
    Step();
    // 194 is 16 rings of 12 points plus two centres; 384 is 15 bands of 24 triangles plus two fans
    // of 12.
    EXPECT_EQ(MeshOf(mFluid->Node()).Positions.size(), 194u);
    EXPECT_EQ(MeshOf(mFluid->Node()).TriangleCount(), 384);
    // The wall's near face is at 3.5 - 0.5 = 3, so ring 15 ends there and ring 5 lies at 3 * 5 /
    // 15 = 1.
    EXPECT_TRUE(IsNear(Vertex(15), {3, 1, 0}));
    EXPECT_TRUE(IsNear(MeshOf(mFluid->Node()).Normals[20], kUp));

    mFluid->SetBaseHeight(0.5f);
    Step();
    EXPECT_TRUE(IsNear(Vertex(5), {1, 0.5f, 0}));
    EXPECT_TRUE(IsNear(Vertex(16), {3, 0, 0}));
    // No wall stands towards -x, and there the collider reaches out to 10.
    EXPECT_NEAR(mFluid->Node()->Get<Collider>()->WorldBounds().Min.x, -10, 0.01f);
    EXPECT_EQ(mFluid->Node()->Get<Collider>()->WorldBounds().Min.y, 0.5f);
}

TEST_F(FluidTest, ATouchStartsARippleThatTravelsAndDies) {
    int touches = 0;
    mFluid->OnTouch.Add(nullptr, [&](auto) { ++touches; });
    mFluid->SetBaseHeight(0.5f);
    Step();
    Tap(PixelOf({0, 0.5f, 0}));
    EXPECT_EQ(touches, 1);

    Run(0.45f);
    EXPECT_NEAR(Vertex(0).y, 1.5f, 0.02f);
    // The ripple has not come this far yet, so the height is exactly the level.
    EXPECT_EQ(Vertex(6).y, 0.5f);
    Run(0.8f);
    EXPECT_NEAR(Vertex(6).y, 1.1f, 0.02f);
    EXPECT_EQ(Vertex(0).y, 0) << "a trough ends at the bottom";
    Run(5.5f);
    EXPECT_EQ(Vertex(0).y, 0.5f);
    EXPECT_EQ(mFluid->WaveCount(), 1);
    Run(0.3f);
    EXPECT_EQ(mFluid->WaveCount(), 0);

    // One more than the limit of ten, so the debug count shows 10.
    for (int i = 0; i < 11; ++i) mFluid->AddWaveInWorldPosition(kZero);
    mFluid->IsDebug = true;
    Step();
    EXPECT_TRUE(mLog.Contains("Wave Count: 10"));
}

}  // namespace
}  // namespace fw
