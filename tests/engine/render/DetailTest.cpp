/*
 * Checks by triangle counts that the renderer simplifies distant meshes and leaves out covered
 * ones. Each test draws with a perspective camera, changes one camera setting or position and
 * counts again.
 */
#include "tests/engine/render/RenderTest.h"

namespace fw {
namespace {

class Detail : public RenderTest {
protected:
    /// The square, cut into 800 triangles and rippled by 0.02.
    static MeshData RippledSheet() {
        // 21 points a side make 20 * 20 cells of two triangles. Each point closes the cell to its
        // lower left, so the first row and column add none: point 22 adds 0, 21, 22 and 0, 22, 1.
        constexpr std::uint32_t kRow = 21;
        MeshData sheet;
        for (std::uint32_t i = 0; i < kRow * kRow; ++i) {
            sheet.Positions.emplace_back(i % kRow / 10.0f - 1, i / kRow / 10.0f - 1, i % 2 * 0.02f);
            if (i % kRow == 0 || i < kRow) continue;
            sheet.Indices.insert(sheet.Indices.end(), {i - kRow - 1, i - 1, i, i - kRow - 1, i, i - kRow});
        }
        return sheet;
    }

    int TrianglesDrawn() {
        Draw();
        return Graphics::LastFrameCounts().Triangles;
    }
};

TEST_F(Detail, OnlyFarMeshesLoseTrianglesAndTheyStillFollowEdits) {
    mCamera->IsOrthographic = false;
    MeshRenderer* sheet = AddSquare(kZero, kRed);
    sheet->SetMesh(MakeRef<Mesh>(RippledSheet()));
    EXPECT_EQ(TrianglesDrawn(), 800);

    mCamera->DetailTolerance = 0.005f;
    EXPECT_LT(TrianglesDrawn(), 100);
    EXPECT_TRUE(Shows({0.7f, 0.7f, 0}, kRed));
    for (Vector3& position : sheet->SharedMesh()->Edit().Positions) position.x -= 2;
    Draw();
    EXPECT_TRUE(Shows({-2, 0, 0}, kRed));

    // From 2 units away instead of 10, the same tolerance calls for full detail again.
    mCamera->Node()->SetPosition({-2, 0, -2});
    EXPECT_EQ(TrianglesDrawn(), 800);
}

TEST_F(Detail, OnlyAMeshWhollyBehindTheCoverIsLeftOut) {
    mCamera->IsOrthographic = false;
    AddSquare(kZero, kRed);
    mCamera->Covered = {0.1f, 0.1f, 0.8f, 0.8f};
    EXPECT_EQ(TrianglesDrawn(), 0);

    // This cover ends at 0.1 + 0.4 = 0.5, mid-screen, leaving the right half of the square in
    // sight.
    mCamera->Covered = {0.1f, 0.1f, 0.4f, 0.8f};
    EXPECT_EQ(TrianglesDrawn(), 2);
}

}  // namespace
}  // namespace fw
