/*
 * Checks what the renderer puts on the screen: face culling, blending order, batching, materials,
 * skinning, shaders, the sky and projectors. The tests place squares in front of the fixture's
 * camera, draw, and compare chosen pixels or the draw counts. Several draw once before changing a
 * mesh, texture or material, so that anything kept from the first frame has to be renewed. The
 * view is 10 units across 200 pixels, which is 20 pixels per unit.
 */
#include "engine/render/Projector.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/render/RenderTest.h"

namespace fw {
namespace {

using Drawing = RenderTest;

TEST_F(Drawing, PixelsStartBottomLeftAndOnlyClockwiseFacesShowEvenWhenMirrored) {
    AddSquare({-3, -3, 0}, kRed);
    // A negative scale reverses the winding on screen, so the renderer has to allow for it; the
    // blue square turned by 180 degrees really shows its back.
    AddSquare({3, 3, 0}, kGreen)->Node()->SetLocalScale({-1, 1, 1});
    AddSquare({3, -3, 0}, kBlue)->Node()->SetEuler({0, 180, 0});
    AddSquare({-3, 3, 0}, kBlue)->Node()->SetLocalScale(kZero);
    Draw();
    EXPECT_TRUE(Matches(mFrame.Pixel(40, 40), kRed));
    EXPECT_TRUE(Matches(mFrame.Pixel(160, 160), kGreen));
    EXPECT_TRUE(Matches(mFrame.Pixel(160, 40), kBlack));
    EXPECT_TRUE(Matches(mFrame.Pixel(40, 160), kBlack));
}

TEST_F(Drawing, EdgesAreMultisampled) {
    // The right edge lies at (1.025 + 5) * 20 = 120.5, so half of pixel 120 is covered.
    AddSquare({0.025f, 0, 0}, kWhite);
    Draw();
    EXPECT_NEAR(mFrame.Pixel(120, 100).r, 0.5f, 0.05f);
}

TEST_F(Drawing, BlendsFromBackToFrontUnlessAQueueSaysOtherwise) {
    MeshRenderer* front = AddSquare({0, 0, -1}, kRed.WithAlpha(0.5f), "Unlit/Transparent");
    AddSquare({0, 0, 0}, kGreen.WithAlpha(0.5f), "Unlit/Transparent");
    AddSquare({0, 0, 1}, kBlue);
    // Lies behind the opaque blue square, so it must add nothing even though it is blended.
    AddSquare({0, 0, 2}, kWhite, "Unlit/Transparent");
    Draw();
    // Green over blue gives (0, 0.5, 0.5), and red over that (0.5, 0.25, 0.25).
    EXPECT_TRUE(Shows(kZero, {0.5f, 0.25f, 0.25f}));

    // Red now blends before green, giving (0.5, 0, 0.5) and then (0.25, 0.5, 0.25). Green still
    // shows behind it, so the see-through red must not write depth.
    front->OwnMaterial()->SetQueue(kTransparentQueue - 1);
    Draw();
    EXPECT_TRUE(Shows(kZero, {0.25f, 0.5f, 0.25f}));
}

TEST_F(Drawing, EqualThingsMakeOneDrawAndThoseOutOfViewNone) {
    SceneNode* first = AddSquare({-4, 0, 0}, kRed)->Node();
    for (const float x : {0.0f, 4.0f, 40.0f}) first->Clone()->SetPosition({x, 0, 0});
    AddSquare({0, 4, 0}, kBlue);
    Draw();
    // The three visible red squares share one draw and blue needs another; at two triangles each
    // that makes 8, without the square at x = 40.
    EXPECT_EQ(Graphics::LastFrameCounts().Draws, 2);
    EXPECT_EQ(Graphics::LastFrameCounts().Triangles, 8);
    for (const float x : {-4.0f, 0.0f, 4.0f}) EXPECT_TRUE(Shows({x, 0, 0}, kRed));
}

TEST_F(Drawing, AnOwnMaterialChangesNeitherSharersNorClones) {
    MeshRenderer* renderer = AddSquare({-3, 0, 0}, kRed);
    // Cloned while the material is still shared, so it stays red; the clone made after the next
    // line starts out green and must not follow the later change to blue.
    renderer->Node()->Clone()->SetPosition(kZero);
    renderer->OwnMaterial()->SetMainColor(kGreen);
    renderer->Node()->Clone()->SetPosition({3, 0, 0});
    renderer->OwnMaterial()->SetMainColor(kBlue);
    Draw();
    EXPECT_TRUE(Shows({-3, 0, 0}, kBlue));
    EXPECT_TRUE(Shows(kZero, kRed));
    EXPECT_TRUE(Shows({3, 0, 0}, kGreen));
}

TEST_F(Drawing, FollowsChangesOfMeshAndTexture) {
    MeshRenderer* renderer = AddSquare({20, 0, 0}, kWhite);
    const auto texture = MakeRef<Texture>(Image(2, 2, kRed), TextureOptions{TextureFilter::Nearest});
    renderer->OwnMaterial()->SetMainTexture(texture);
    Draw();
    // The first shift brings the mesh from x = 20 to -3 and the second to 0. If the bounds of the
    // first frame were kept, it would stay culled as out of view.
    for (const float shift : {-23.0f, 3.0f}) {
        for (Vector3& position : renderer->SharedMesh()->Edit().Positions) position.x += shift;
        Draw();
    }
    EXPECT_TRUE(Shows(kZero, kRed));

    texture->Edit().SetPixel(0, 1, kGreen);
    Draw();
    EXPECT_TRUE(Shows({-0.5f, 0.5f, 0}, kGreen));
    EXPECT_TRUE(Shows({-0.5f, -0.5f, 0}, kRed));

    // Half a texture up, the lower half of the square samples the upper row, where the green pixel
    // is.
    renderer->OwnMaterial()->SetTextureOffset({0, 0.5f});
    Draw();
    EXPECT_TRUE(Shows({-0.5f, -0.5f, 0}, kGreen));
}

TEST_F(Drawing, SkinFollowsItsJointsIntoView) {
    auto* skin = AddSquare<SkinnedMeshRenderer>({6020, 0, 0}, kRed);
    mCamera->Node()->SetPosition({6000, 0, -10});
    // The two lower corners follow Foot and the two upper ones Head. Head's bind pose first takes
    // 1 off their height, so they end at y = 4 while the lower ones stay at -1.
    skin->SharedMesh()->Edit().Skin = {{{0}}, {{1}}, {{1}}, {{0}}};
    skin->SharedMesh()->BindPoses = {Matrix4(), ComposeMatrix({0, -1, 0})};
    skin->Joints = {SceneNode::Create("Foot", skin->Node()), SceneNode::Create("Head", skin->Node())};
    // The skin's own node is 20 units to the side, so culling has to go by the joints.
    skin->Joints[0]->SetPosition({6000, 0, 0});
    skin->Joints[1]->SetPosition({6000, 4, 0});
    Draw();
    EXPECT_TRUE(Shows({6000, 3.8f, 0}, kRed));
    EXPECT_TRUE(Shows({6000, 4.2f, 0}, kBlack));
    EXPECT_TRUE(Shows({6000, -0.8f, 0}, kRed));
}

TEST_F(Drawing, BendBringsFarThingsIntoViewUntilTheNextScene) {
    mCamera->IsOrthographic = false;
    AddSquare({-80, 0, 90}, kRed)->Node()->SetLocalScale(Vector3(5));
    // Moves the picture of the distant square by 80 and 20, from outside the view to (0, 20, 90).
    // Being global, the value would bend the next scene too if loading did not reset it.
    ShaderGlobals::SetVector("_Offset", {80, 20, 0, 0});
    Draw();
    EXPECT_TRUE(Shows({0, 20, 90}, kRed));

    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    Step();
    EXPECT_EQ(ShaderGlobals::Vector("_Offset"), Vector4(0));
}

TEST_F(Drawing, ShadeIsLilacAndHazeHidesTheDistance) {
    AddSquare({-3, 0, 0}, kWhite, "Lit")->Node()->SetLocalScale({-1, 1, 1});
    AddSquare({3, 0, 500}, kRed, "Lit");
    ShaderGlobals::SetColor("_HazeColor", kGreen);
    // The square's normal is also -z, so this vector points from the surface towards the light;
    // the opposite one below leaves the face in shade.
    ShaderGlobals::SetVector("_LightDirection", {0, 0, -1, 0});
    Draw();
    EXPECT_GT(ColorAt({-3, 0, 0}).g, 0.95f);
    EXPECT_TRUE(Shows({3, 0, 0}, kGreen));

    ShaderGlobals::SetVector("_LightDirection", {0, 0, 1, 0});
    Draw();
    const Color shade = ColorAt({-3, 0, 0});
    EXPECT_TRUE(shade.b > shade.r && shade.r > shade.g && shade.g > 0.5f && shade.g < 0.8f);
}

TEST_F(Drawing, SkyShowsOnlyBehindEverything) {
    mCamera->IsOrthographic = false;
    Sky* sky = SceneNode::Create()->Add<Sky>();
    sky->Zenith = sky->Middle = kBlue;
    sky->Horizon = kGreen;
    // Even at a distance of 900 the square has to win over the sky.
    AddSquare({0, 0, 900}, kRed)->Node()->SetLocalScale(Vector3(50));
    Draw();
    EXPECT_TRUE(Shows(kZero, kRed));
    EXPECT_TRUE(Shows({0, 5, 0}, kBlue));
    EXPECT_TRUE(Shows({0, -5, 0}, kGreen));
}

TEST_F(Drawing, PickedUpShowsThroughWallsAndSeeThroughShowsOneSurface) {
    AddSquare({-3, 0, 0}, kBlack);
    AddSquare({-3, 0, 50}, kWhite, "QmShader/SoftEdge_TopRender");
    MeshRenderer* ghost = AddSquare({3, 0, 0}, kWhite.WithAlpha(0.2f), "QmShader/CutoutSoftEdge");
    MeshData& twoWalls = ghost->SharedMesh()->Edit();
    // Adds a copy of the wall one unit nearer the camera, reached through the new indices 4 to 7;
    // only one of the two may show.
    for (int i = 0; i < 4; ++i) twoWalls.Positions.push_back(twoWalls.Positions[i] - kForward);
    twoWalls.Indices.insert(twoWalls.Indices.end(), {4, 5, 6, 4, 6, 7});
    Draw();
    EXPECT_GT(ColorAt({-3, 0, 0}).r, 0.8f);
    EXPECT_NEAR(ColorAt({3, 0, 0}).r, 0.33f, 0.04f);
}

TEST_F(Drawing, AnItemDrawsOnlyItsIndicesWithinItsClip) {
    struct Piece : MeshRenderer {
        void Submit(DrawList& list) override {
            list.Add({.Geometry = SharedMesh().get(),
                      .Look = OwnMaterial(),
                      .World = ComposeMatrix({1, 0, 0}, kNoRotation, Vector3(4)),
                      .FirstIndex = 3,
                      .Clip = Rect{-1, -1, 1.5f, 2}});
        }
    };
    AddSquare<Piece>(kZero, kRed);
    Draw();
    EXPECT_TRUE(Shows({2.8f, -2, 0}, kRed));
    EXPECT_TRUE(Shows({3.2f, -2, 0}, kBlack));
    EXPECT_TRUE(Shows({0, 2, 0}, kBlack));
}

TEST_F(Drawing, ProjectorPaintsTheSurfacesInItsBeam) {
    MeshRenderer* floor = AddSquare(kZero, kBlue);
    floor->Node()->SetLocalScale(Vector3(3));
    Projector* projector = SceneNode::Create()->Add<Projector>();
    projector->Node()->SetPosition({2.5f, 0, -1});
    // Half the height of the beam; times the aspect ratio it gives a half width of 2, so the beam
    // covers x from 0.5 to 4.5 and y from -1 to 1.
    projector->OrthographicSize = 1;
    projector->AspectRatio = 2;
    projector->Look = MakeRef<Material>("Unlit/Transparent", kRed);
    Draw();
    EXPECT_TRUE(Shows({0.8f, 0.8f, 0}, kRed));
    EXPECT_TRUE(Shows({0.2f, 0, 0}, kBlue));
    EXPECT_TRUE(Shows({2, 1.2f, 0}, kBlue));
    EXPECT_TRUE(Shows({3.5f, 0, 0}, kBlack));

    // The floor now reaches x = 4, so the point at 3.5 that was black has a surface to paint.
    floor->Node()->MoveInWorld(kRight);
    Draw();
    EXPECT_TRUE(Shows({3.5f, 0, 0}, kRed));
}

TEST_F(Drawing, EveryShaderCompilesInEveryVariant) {
    auto* skin = AddSquare<SkinnedMeshRenderer>(kZero, kWhite);
    skin->SharedMesh()->Edit().Skin.resize(4);
    MeshRenderer* plain = AddSquare(kZero, kWhite);
    for (const std::string& name : Shader::Names()) {
        // The empty reference stands for no texture, so each shader runs with and without one, on
        // a skinned and on a plain mesh.
        for (const Ref<Texture>& texture : {Ref<Texture>(), MakeRef<Texture>(Image(1, 1))}) {
            const auto material = MakeRef<Material>(name);
            material->SetMainTexture(texture);
            skin->SetMaterial(material);
            plain->SetMaterial(material);
            Graphics::DrawFrame();
            EXPECT_GE(Graphics::LastFrameCounts().Draws, 2) << name;
        }
    }
    EXPECT_FALSE(mLog.Contains("cannot read") || mLog.Contains("Cannot read"));
}

TEST_F(Drawing, AnUnknownShaderIsReportedAndDrawnUnlit) {
    AddSquare(kZero, kRed, "Nowhere");
    Draw();
    EXPECT_TRUE(Shows(kZero, kRed));
    EXPECT_EQ(mLog.Count("Missing asset: Nowhere"), 1);
}

TEST_F(Drawing, AssetsOutliveTheGraphicsContext) {
    AddSquare(kZero, kWhite)->OwnMaterial()->SetMainTexture(MakeRef<Texture>(Image(1, 1, kGreen)));
    Draw();
    // The second Draw has to upload mesh, texture and shader again from what the assets hold.
    Graphics::Close();
    Draw();
    EXPECT_TRUE(Shows(kZero, kGreen));
}

}  // namespace
}  // namespace fw
