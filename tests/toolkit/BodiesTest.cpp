/*
 * Runs a draggable body and a jelly through physics frames and checks where they end up. The drag
 * test takes one ball through a hold, a release and a hold cut short. The jelly tests compare the
 * mesh with the separate rig of reference points that bends it, at rest, after a push and in a
 * broken setup.
 */
#include "tests/toolkit/WorldPiecesTest.h"
#include "toolkit/bodies/DragRigidBody.h"
#include "toolkit/bodies/QmJellyObject.h"

namespace fw {
namespace {

using BodiesTest = WorldPiecesTest;

TEST_F(BodiesTest, AHeldBodyFollowsTheFingerAndFallsWhenLetGo) {
    SceneNode* ball = SceneNode::Create();
    ball->Add<SphereCollider>();
    auto* body = ball->Add<RigidBody>();
    auto* drag = ball->Add<DragRigidBody>();
    // No movement along y, so a finger at (2, 1) takes the ball to (2, 0).
    drag->MoveScale = {1, 0, 1};
    drag->IsOpenAntiShake = true;
    std::string heard;
    drag->OnTouchBegin.Add(nullptr, [&](auto) { heard += "begin "; });
    drag->OnTouchEnd.Add(nullptr, [&](auto) { heard += "end "; });

    Press(PixelOf(kZero));
    MoveTo(PixelOf({2, 1, 0}), 0.3f);
    Run(2);
    EXPECT_NEAR(ball->Position().x, 2, 0.15f);
    EXPECT_NEAR(ball->Position().y, 0, 0.02f);
    EXPECT_TRUE(ball->Get<Collider>()->Material());

    Release();
    EXPECT_EQ(body->Drag(), 0);
    EXPECT_FALSE(ball->Get<Collider>()->Material());
    Run(0.2f);
    // A free fall at 9.81 covers about 0.2 in this time.
    EXPECT_LT(ball->Position().y, -0.15f);

    Press(PixelOf(ball->Position()));
    // This already ends the hold and sends no end event; the Release after it adds none either, so
    // `heard` closes with a lone begin.
    drag->RemoveFoucs();
    Release();
    EXPECT_TRUE(body->UsesGravity());
    EXPECT_EQ(heard, "begin end begin ");
}

/// The largest distance between two lists of places.
float Farthest(const std::vector<Vector3>& seen, const std::vector<Vector3>& expected) {
    float farthest = 0;
    // A shorter `seen` makes at() throw; extra places in it are ignored.
    for (std::size_t i = 0; i < expected.size(); ++i)
        farthest = std::max(farthest, glm::distance(seen.at(i), expected[i]));
    return farthest;
}

TEST_F(BodiesTest, AJellyKeepsItsShapeAtRestAndBendsByEachPointsShare) {
    const kit::Shape ball = kit::Sphere(0.5f);
    const std::vector<Vector3> rest = ball.ToMesh()->Data().Positions;
    // A point's weight is its distance to the power of minus viscosity: 0 treats all points alike,
    // 1 and 2 favour near ones.
    for (const float viscosity : {0.0f, 1.0f, 2.0f}) {
        SceneNode* node = Show(ball);
        node->Add<QmJellyObject>()->ViscosityFactor = viscosity;
        // The whole rig falls alike, so no point strays from its place.
        Run(0.5f);
        ASSERT_LT(node->Position().y, -1);
        EXPECT_LT(Farthest(MeshOf(node).Positions, rest), 1e-4f) << "viscosity " << viscosity;

        // Held still, one point is pushed: each vertex follows by that point's share of 1.
        SceneNode* rig = SceneNode::Find("Piece_ReferencePoints");
        const SceneNode* main = rig->FindChild("MainPoint");
        std::vector<Vector3> points;
        for (SceneNode* child : rig->Children()) {
            // Stops the fall, so the push below is the only movement.
            child->Get<RigidBody>()->SetKinematic(true);
            if (child->Name() == "Point") points.push_back(main->ToLocal(child->Position()));
        }
        const std::size_t pushed = 2;
        const Vector3 push{0.1f, 0.2f, 0.3f};
        // MainPoint is the rig's first child and is left out of `points`, so points[2] is child 3.
        rig->Children()[pushed + 1]->MoveInWorld(push);
        Step();
        std::vector<Vector3> bent;
        for (const Vector3& vertex : rest) {
            float sum = 0;
            for (const Vector3& point : points) sum += 1 / std::pow(glm::distance(vertex, point), viscosity);
            // With viscosity 1 and distances 1, 2 and 2 the sum is 2, so the nearest point has a
            // share of 0.5 and moves the vertex by half the push.
            const float share = 1 / std::pow(glm::distance(vertex, points[pushed]), viscosity) / sum;
            bent.push_back(vertex + share * push);
        }
        EXPECT_LT(Farthest(MeshOf(node).Positions, bent), 1e-4f) << "viscosity " << viscosity;
        node->DestroyNow();
        // The rig does not go with the mesh node; left behind, it could be what Find returns in
        // the next round.
        rig->DestroyNow();
    }
}

TEST_F(BodiesTest, AJellyWobblesWhenShovedAndSettles) {
    SceneNode* node = Show(kit::Sphere(0.5f));
    SceneNode* eye = SceneNode::Create("SubSceneNode", node);
    eye->SetLocalPosition({0, 0.5f, 0});
    auto* jelly = node->Add<QmJellyObject>();
    jelly->IsKinematic = true;
    jelly->JSpring = 100;
    jelly->Drag = 2;
    Step();
    Run(8);
    // Taken after eight seconds, so the springs have come to rest before the shove.
    const std::vector<Vector3> resting = MeshOf(node).Positions;
    const Vector3 restingEye = eye->LocalPosition();

    SceneNode::Find("Piece_ReferencePoints/MainPoint")->MoveInWorld(kRight);
    Step();
    EXPECT_TRUE(IsNear(node->Position(), kRight));
    float least = 0, most = 0;
    for (int frame = 0; frame < 60; ++frame, Step()) {
        // Positions are local to the node, which has already moved by 1, so a vertex lagging
        // behind reads as negative x.
        least = std::min(least, MeshOf(node).Positions[0].x - resting[0].x);
        most = std::max(most, eye->LocalPosition().x);
    }
    EXPECT_LT(least, -0.5f) << "it lags behind";
    EXPECT_GT(most, 0.2f) << "and then overshoots";

    Run(8);
    EXPECT_TRUE(IsNear(MeshOf(node).Positions[0], resting[0], 0.02f));
    EXPECT_TRUE(IsNear(eye->LocalPosition(), restingEye, 0.02f));
}

TEST_F(BodiesTest, AJellyJumpsWithItsWholeRig) {
    auto* jelly = Show(kit::Sphere(0.5f))->Add<QmJellyObject>();
    Step();
    jelly->Jump(400);
    Run(0.5f);
    EXPECT_GT(jelly->Node()->Position().y, 1);
}

TEST_F(BodiesTest, ABrokenJellySaysSoOnceAndStaysStill) {
    SceneNode::Create()->Add<QmJellyObject>();
    auto* jelly = Show(kit::Sphere(0.5f))->Add<QmJellyObject>();
    jelly->ReferencePointRoot = SceneNode::Create();
    // The second MainPoint and the unknown name cause one message each; the bare node above causes
    // the one about the MeshFilter.
    for (const char* name : {"MainPoint", "MainPoint", "Stray"})
        SceneNode::Create(name, jelly->ReferencePointRoot);
    // A second of frames and a jump must not repeat any of the lines.
    Run(1);
    jelly->Jump(1);
    for (const char* line : {"没有 MeshFilter!", "只能有一个 MainPoint !", "参考点命名错误"})
        EXPECT_EQ(mLog.Count(line), 1) << line;
    EXPECT_EQ(jelly->Node()->Position(), kZero);
}

}  // namespace
}  // namespace fw
