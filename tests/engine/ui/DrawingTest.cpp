/*
 * Checks the finished picture: how widgets, meshes, text and painted icons sort, clip, blend and
 * batch. A test builds a small scene, calls Draw to step, render and read back the frame, and then
 * compares single pixels at positions given in interface units. Shows looks only at the last frame
 * read, so a change to the scene needs another Draw before it can be seen. Some tests also ask
 * which node a touch would hit, which must agree with what is visible there.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawing : public UiTest {
protected:
    // With a black background, a spot that nothing covers reads as black.
    UiDrawing() { mWorld->Background = kBlack; }

    void Draw() {
        Step();
        Graphics::DrawFrame();
        mFrame = Graphics::ReadFrame();
    }

    testing::AssertionResult Shows(const Vector2& units, const Color& expected) const {
        const glm::ivec2 pixel(Pixel(units));
        // Only red, green and blue are compared, as blending has already gone into the pixel.
        const Color found = mFrame.Pixel(pixel.x, pixel.y);
        return IsNear({found.r, found.g, found.b}, {expected.r, expected.g, expected.b}, 0.03f);
    }

    static MeshRenderer* AddSquareMesh(SceneNode* parent, const Color& color) {
        MeshRenderer* renderer = SceneNode::Create("Mesh", parent)->Add<MeshRenderer>();
        renderer->SetMesh(
            MakeRef<Mesh>(MeshData{.Positions = {{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}, {50, -50, 0}},
                                   .Indices = {0, 1, 2, 0, 2, 3}}));
        renderer->SetMaterial(MakeRef<Material>("Unlit", color));
        return renderer;
    }

    Camera* mWorld = SceneNode::Create("Eye")->Add<Camera>();
    Image mFrame;
};

TEST_F(UiDrawing, PanelsSortClipAndFadeWidgetsAndMeshes) {
    Panel* top = AddPanel(mRoot, 2);
    // The size comes first and then the centre, so the clip runs from x = 30 to 50: blue is cut
    // off at 25 and visible at 40.
    top->ClipTo({20, 200}, {40, 0});
    top->SetAlpha(0.5f);
    // The depth of -9 counts only within its own panel, and that panel's higher depth still puts
    // the tile above everything in the root.
    AddTile(top->Node(), {}, -9, kBlue);
    SceneNode* mesh = AddSquareMesh(mRoot, kGreen)->Node();
    mesh->SetLocalPosition({0, 0, -300});
    AddTile(mRoot, {-60, 0}, 5, kRed);
    AddTile(mRoot, {-60, 0}, 4, kWhite);
    Draw();
    EXPECT_TRUE(Shows({-80, 0}, kRed));
    EXPECT_TRUE(Shows({-30, 0}, kGreen));
    EXPECT_TRUE(Shows({25, 0}, kGreen));
    // At an alpha of one half, the blue of the upper panel mixes evenly with the green mesh.
    EXPECT_TRUE(Shows({40, 0}, {0, 0.5f, 0.5f}));

    mesh->Add<DepthAmongWidgets>()->Depth = 3;
    // Given a depth of its own, the mesh takes its place among the widgets, below the red tile at
    // 5 and the white one at 4.
    Draw();
    EXPECT_TRUE(Shows({-30, 0}, kRed));
}

TEST_F(UiDrawing, EachRootKeepsToItsCameraAndOneWithoutJoinsTheScenes) {
    UiRoot* loading = UiRoot::Create("Loading", nullptr, 50);
    // Placed where the main root is, so the same units name the same spots for both.
    loading->Node()->SetPosition(mRoot->Position());
    loading->Node()->KeepAcrossScenes();
    Sprite* cover = AddTile(loading->Node(), {60, 0}, 0, kBlue);
    UiRoot* popup = SceneNode::Create("Popup")->Add<UiRoot>();
    popup->SetDepth(5);
    Sprite* sheet = AddTile(popup->Node(), {}, 0, kGreen.WithAlpha(0.5f));
    // At x = -30 this overlaps the popup's sheet and must win: the popup shares the scene's
    // ordering, where 999 beats 5. At x = 30 the loading cover lies over that same sheet.
    Sprite* mask = AddTile(AddPanel(mRoot, 999)->Node(), {-60, 0}, 0, kRed);
    Draw();
    EXPECT_EQ(UiRoot::Main()->Node(), mRoot);
    for (const auto& [x, color, tile] : {std::tuple(-30, kRed, mask), std::tuple(0, Color{0, 0.5f, 0}, sheet),
                                         std::tuple(30, kBlue, cover)}) {
        EXPECT_TRUE(Shows({x, 0}, color));
        EXPECT_EQ(TouchDispatcher::NodeAt(Pixel({x, 0})), tile->Node());
    }
}

TEST_F(UiDrawing, SlicedSpritesKeepTheirMarginsAndStaySharpInALargeWindow) {
    // The picture has a red border 10 wide, a blue corner and a green middle. With a margin of 12,
    // stretching leaves the border its width.
    Atlas::Default()->AddSvg("Frame", R"(<svg viewBox="0 0 40 40" data-slice="12">
        <rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#0f0"/>
        <rect width="10" height="10" fill="#00f"/></svg>)");
    Sprite* frame = Sprite::Create(mRoot, "Frame");
    EXPECT_EQ(frame->Size(), Vector2(40, 40));
    frame->SetSize({400, 200});
    Draw();
    Screen::Resize(2880, 2160);
    Draw();
    // The left edge is at -200, so red must give way to green at -190. Half a unit either side
    // shows that clearly only if the picture is sharp at the new window size.
    EXPECT_TRUE(Shows({-190.5f, 0}, kRed));
    EXPECT_TRUE(Shows({-189.5f, 0}, kGreen));
    EXPECT_TRUE(Shows({-195, 95}, kBlue));
}

TEST_F(UiDrawing, FillsShowTheirShare) {
    Sprite* tile = AddTile(mRoot);
    const struct {
        FillDirection Direction;
        float Amount;
        Vector2 Shown, Hidden;
    } cases[] = {{FillDirection::LeftToRight, 0.3f, {-25, 0}, {-15, 0}},
                 {FillDirection::TopToBottom, 0.3f, {0, 25}, {0, 15}},
                 {FillDirection::Clockwise, 0.125f, {20, 30}, {30, 20}},
                 {FillDirection::CounterClockwise, 0.625f, {20, -30}, {30, -20}}};
    for (const auto& [direction, amount, shown, hidden] : cases) {
        tile->Fill = direction;
        tile->SetFillAmount(amount);
        Draw();
        EXPECT_TRUE(Shows(shown, kWhite)) << amount;
        EXPECT_TRUE(Shows(hidden, kBlack)) << amount;
    }
}

TEST_F(UiDrawing, SpritesAndLettersShareOneDraw) {
    for (int i = 0; i < 20; ++i) {
        Label* label = SceneNode::Create("Label", AddTile(mRoot, {}, 2 * i)->Node())->Add<Label>();
        // Even depths for tiles and odd ones for labels make sprites and letters alternate, the
        // worst order for drawing them together.
        label->SetDepth(2 * i + 1);
        // The last label is on top, and its single flat stroke crosses the middle, where the pixel
        // is read.
        label->SetText(i < 19 ? std::to_string(i) : "一");
        label->FontSize = 90;
        label->SetTint(kRed);
    }
    Draw();
    EXPECT_EQ(Graphics::LastFrameCounts().Draws, 1);
    EXPECT_TRUE(Shows({0, 2}, kRed));
}

TEST_F(UiDrawing, AnIconIsRenderedFromItsModelOnlyOnceItIsDrawn) {
    int painted = 0;
    Atlas::Default()->Add("Icon", {64, 64}, [&](int width, int height) {
        ++painted;
        SceneNode* studio = SceneNode::Create("Studio");
        // Moved far away from the widgets at the origin, so that the icon's camera does not take
        // them into its picture.
        studio->SetPosition({0, -5000, 0});
        AddSquareMesh(studio, kGreen)->Node()->SetLocalPosition({0, 0, 10});
        RenderTexture picture(width, height);
        studio->Add<Camera>()->RenderInto(picture);
        // Destroyed at once because painting happens while a frame is being drawn; a deferred
        // Destroy would leave the studio in the scene for a while.
        studio->DestroyNow();
        return picture.Read();
    });
    Sprite::Create(mRoot, "Icon");
    Sprite::Create(mRoot, "");
    Sprite::Create(mRoot, "Nowhere");
    Step();
    EXPECT_EQ(painted, 0);
    // The unknown name is reported after a mere Step, while the known icon still waits for a draw
    // to be painted.
    EXPECT_EQ(Resources::Missing(), std::vector<std::string>{"sprites/Nowhere"});
    Draw();
    EXPECT_TRUE(Shows({0, 0}, kGreen));
    Draw();
    // The second frame reuses the picture from the first.
    EXPECT_EQ(painted, 1);
}

TEST_F(UiDrawing, WidgetsInTheWorldAreSeenAndTouchedThroughItsCamera) {
    mWorld->Node()->Add<TouchCamera>();
    SceneNode* bubble = AddPanel(nullptr, 0)->Node();
    // At a hundredth of its size and 5 units along the camera's view, the panel stands in the
    // world like any other object.
    bubble->SetLocalTransform({0, 0, 5}, kNoRotation, Vector3(0.01f));
    Sprite* front = AddTile(bubble, {}, 2, kRed);
    AddTile(bubble, {}, 1, kBlue);
    Draw();
    EXPECT_TRUE(Shows({0, 0}, kRed));
    // The blue tile was added later but has the lower depth, so touch must pick the same tile that
    // is seen.
    EXPECT_EQ(TouchDispatcher::NodeAt(Pixel({0, 0})), front->Node());
}

}  // namespace
}  // namespace fw
