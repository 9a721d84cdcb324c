/*
 * Cuts meshes and solid nodes by planes and checks the pieces by measurement. The mesh tests call
 * the cutter directly and compare volumes and texture coordinates, while the last test goes
 * through the tool on a node and follows mass, movement and removal. In both, the second output is
 * the piece on the side that the plane's normal points to.
 */
#include "engine/physics/RigidBody.h"
#include "tests/toolkit/WorldPiecesTest.h"
#include "toolkit/cutting/QmCuttingTool.h"
#include "toolkit/cutting/QmMeshCutter.h"

namespace fw {
namespace {

using CuttingTest = WorldPiecesTest;

/// The same from every `apex` only for a closed mesh that faces outwards.
float Volume(const MeshData& mesh, const Vector3& apex = kZero) {
    // Adds up signed tetrahedra from the apex to each triangle. A sixth of the triple product is
    // one tetrahedron's volume, and its sign follows the winding, so parts outside the mesh cancel
    // out.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Positions[mesh.Indices[i + k]] - apex; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(CuttingTest, BothPiecesAreClosedAndAddUpToTheWhole) {
    const Plane planes[] = {
        Plane::Through(kZero, kUp), Plane::Through({0.2f, 0, 0}, {1, 2, -3}),
        Plane::Through(kZero, {1, 0, 1}),  // Through corners of the cube.
        Plane::Through({0, 5, 0}, kUp),    // Misses.
    };
    for (const kit::Shape& shape : {kit::Box(kOne).Centered(), kit::Sphere(0.7f)}) {
        for (const Plane& plane : planes) {
            MeshData pieces[2];
            QmMeshCutter::CutMesh(shape.Data(), plane, pieces[0], pieces[1], {0, 0}, {1, 1}, true, true);
            EXPECT_NEAR(Volume(pieces[0]) + Volume(pieces[1]), Volume(shape.Data()), 1e-4f);
            // A missing or reversed cap would make the volume depend on the apex, which a distant
            // second apex brings out.
            for (const MeshData& piece : pieces) EXPECT_NEAR(Volume(piece, {3, -7, 5}), Volume(piece), 1e-3f);
            // For the plane at y = 5 the whole shape lies on the negative side, so this holds only
            // if the second piece has no points.
            for (const Vector3& point : pieces[1].Positions) EXPECT_GT(plane.SignedDistance(point), -1e-5f);
        }
    }
}

TEST_F(CuttingTest, ACapShowsItsTextureRectangle) {
    MeshData below, above;
    QmMeshCutter::CutMesh(kit::Box(kOne).Centered().Data(), Plane(), below, above, {0.5f, 0.25f},
                          {0.5f, 0.25f}, true, true);
    Bounds shown;
    for (std::size_t i = 0; i < below.Uvs.size(); ++i) {
        // The lower half has lost the box's own top, so the normals that point up belong to the
        // cap.
        if (below.Normals[i] == kUp) shown.Include(Vector3(below.Uvs[i], 0));
    }
    // The rectangle is given as a corner and a size: it runs from (0.5, 0.25) to (0.5 + 0.5, 0.25
    // + 0.25).
    EXPECT_TRUE(IsNear(shown.Min, {0.5f, 0.25f, 0}));
    EXPECT_TRUE(IsNear(shown.Max, {1, 0.5f, 0}));
}

TEST_F(CuttingTest, PiecesShareTheMassDriftApartAndCrumbsGo) {
    const Handle<SceneNode> block = ShowSolid(kit::Box(kOne).Centered());
    block->SetLocalTransform({10, 0, 0}, FromEuler(0, 90, 0), Vector3(2));
    block->Add<RigidBody>()->SetUsesGravity(false);
    auto* tool = block->Add<QmCuttingTool>();
    SceneNode *left, *right, *crumb;
    // Scaled by 2, the block spans x from 9 to 11. A cut at 10.5 leaves 1.5 of 2 on the left,
    // hence the masses 0.75 and 0.25. The quarter turn makes a plane that was not taken into local
    // space show up.
    const Plane plane = Plane::Through({10.5f, 0, 0}, kRight);
    tool->Cut(plane, left, right);
    EXPECT_FALSE(left || right) << "not before it has started";

    Step();
    tool->Cut(plane, left, right);
    EXPECT_FALSE(block);
    EXPECT_NEAR(left->Get<RigidBody>()->Mass(), 0.75f, 1e-3f);
    EXPECT_NEAR(right->Get<RigidBody>()->Mass(), 0.25f, 1e-3f);
    Run(0.5f);
    EXPECT_LT(left->Position().x, 9.5f);
    EXPECT_GT(right->Position().x, 10.5f);

    // The top is at 0.5 in local space, so the upper piece is a sliver 0.0005 thick. The same
    // variable then receives the lower piece.
    left->Get<QmCuttingTool>()->Cut(Plane::Through(left->ToWorld({0, 0.4995f, 0}), left->Up()), left, crumb);
    const Handle<SceneNode> watched = crumb;
    Step();
    EXPECT_TRUE(watched->Get<Collider>()->IsTrigger());
    Run(2.1f);
    EXPECT_FALSE(watched);
    EXPECT_TRUE(left->IsAlive());
}

}  // namespace
}  // namespace fw
