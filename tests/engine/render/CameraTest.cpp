/*
 * Checks cameras through the pixels they produce: projection, layering of several cameras, image
 * materials, drawing into textures and visibility notices. The tests set up squares and cameras,
 * draw, and compare single pixels with the colours that blending and depth should give. Cameras
 * with a higher Depth draw later, over the result of the earlier ones.
 */
#include "tests/engine/render/RenderTest.h"

namespace fw {
namespace {

using Cameras = RenderTest;

TEST_F(Cameras, ProjectBothWaysAndAgreeWithThePicture) {
    const Vector3 point(6002, 1, 1);
    AddSquare(point, kRed)->Node()->SetLocalScale(Vector3(0.2f));
    mCamera->Node()->SetPosition({6000, 3, -8});
    mCamera->Node()->SetEuler({15, 10, 20});
    // An off-centre viewport and a tilted camera reveal a conversion that assumes the full screen
    // or an upright view.
    mCamera->Viewport = {0.25f, 0.1f, 0.75f, 0.5f};
    for (const bool orthographic : {true, false}) {
        mCamera->IsOrthographic = orthographic;
        Draw();
        EXPECT_TRUE(Shows(point, kRed));
        const Vector3 onScreen = mCamera->WorldToScreen(point);
        EXPECT_TRUE(IsNear(mCamera->ScreenToWorld(onScreen), point, 0.01f));
        const Ray ray = mCamera->RayThrough(onScreen);
        EXPECT_TRUE(IsNear(ray.PointAt(glm::distance(ray.Origin, point)), point, 0.01f));
    }
}

TEST_F(Cameras, InterfaceIsDrawnOverTheWorldByItsOwnCameraAlone) {
    AddSquare({-3, 0, -5}, kRed);
    AddSquare({-3, 0.5f, 5}, kGreen)->Node()->MarkAsInterfaceRoot();
    AddSquare({3, 0, 0}, kBlue)->Node()->SetLayer(9);
    mCamera->Mask = ~MaskOf(9);
    Draw();
    // This point is on the green square and just above the red one, so black means that the main
    // camera skips the interface.
    EXPECT_TRUE(Shows({-3, 1.3f, 0}, kBlack));

    Camera* overlay = AddCamera();
    overlay->IsInterfaceCamera = true;
    overlay->Mask = MaskOf(9);
    overlay->Depth = 1;
    // With depth cleared, green covers red although red is ten units nearer. Blue stays out of
    // both pictures: the main camera masks its layer, and the interface camera draws no world
    // square.
    overlay->Clear = ClearMode::DepthOnly;
    Draw();
    EXPECT_TRUE(Shows({-3, 0, 0}, kGreen));
    EXPECT_TRUE(Shows({-3, -0.8f, 0}, kRed));
    EXPECT_TRUE(Shows({3, 0, 0}, kBlack));

    // Now the depth of the world remains, and the nearer red hides green.
    overlay->Clear = ClearMode::Nothing;
    Draw();
    EXPECT_TRUE(Shows({-3, 0, 0}, kRed));
}

TEST_F(Cameras, AnImageMaterialFadesTheWholePictureIn) {
    mCamera->Background = kBlue;
    Camera* overlay = AddCamera();
    overlay->Depth = 1;
    overlay->Background = kRed;
    overlay->ImageMaterial = MakeRef<Material>("QmShader/Color");
    for (const float alpha : {0.0f, 0.25f, 1.0f}) {
        overlay->ImageMaterial->SetMainColor(kWhite.WithAlpha(alpha));
        Draw();
        // At alpha 0.25 the pixel is three quarters of the blue below and one quarter red.
        EXPECT_TRUE(Shows(kZero, Mix(kBlue, kRed, alpha)));
    }
}

TEST_F(Cameras, RenderIntoATextureWithStraightAlphaAndOverWhatItHolds) {
    MeshRenderer* square = AddSquare({-3, -3, 0}, kRed.WithAlpha(0.5f), "Unlit/Transparent");
    RenderTexture target(100, 100, true);
    // A disabled camera can still be asked to render into a target.
    mCamera->SetEnabled(false);
    mCamera->Background = kClear;
    mCamera->RenderInto(target);
    square->Node()->SetPosition({3, 3, 0});
    mCamera->Clear = ClearMode::DepthOnly;
    mCamera->RenderInto(target);

    const Image picture = target.Read();
    // World -3 falls on pixel (-3 + 5) * 10 = 20. Red stays at 1 beside an alpha of 0.5, as it is
    // not multiplied by it.
    EXPECT_TRUE(Matches(picture.Pixel(20, 20), kRed.WithAlpha(0.5f)));
    EXPECT_TRUE(Matches(picture.Pixel(80, 80), kRed.WithAlpha(0.5f)));
    EXPECT_TRUE(Matches(picture.Pixel(20, 80), kClear));
}

TEST_F(Cameras, SeeWhatIsPaintedOnARenderTexture) {
    const auto board = MakeRef<RenderTexture>(32, 32);
    AddSquare(kZero, kWhite)->OwnMaterial()->SetMainTexture(board);
    Draw();
    const Texture brush(Image(4, 4, kWhite));
    board->Draw({0, 0, 32, 32}, nullptr, Material("QmShader/CoverDest", kBlue));
    // Rows count upwards, so this is the upper left quarter.
    board->Draw({0, 16, 16, 16}, &brush, Material("QmShader/Draw Texture", kRed));
    Draw();
    EXPECT_TRUE(Shows({-0.5f, 0.5f, 0}, kRed));
    EXPECT_TRUE(Shows({-0.5f, -0.5f, 0}, kBlue));
}

TEST_F(Cameras, TellARendererThatAsksWhenItComesAndGoesWithoutDrawing) {
    struct Watcher : Component {
        void HandleVisibility(bool visible) override { Heard.push_back(visible); }
        std::vector<bool> Heard;
    };
    MeshRenderer* square = AddSquare({20, 0, 0}, kRed);
    const Watcher* watcher = square->Node()->Add<Watcher>();
    square->ReportVisibility();
    // The square is 2 wide and the view ends at x = 5: at 20 it is outside, at 5.5 its edge shows,
    // at the origin nothing changes, and at z = -12 it is behind the camera. That makes one true
    // and one false.
    for (const Vector3& position : {Vector3(20, 0, 0), Vector3(5.5f, 0, 0), kZero, Vector3(0, 0, -12)}) {
        square->Node()->SetPosition(position);
        Step();
    }
    EXPECT_EQ(watcher->Heard, std::vector({true, false}));
    square->Node()->DestroyNow();
    Step();
}

}  // namespace
}  // namespace fw
