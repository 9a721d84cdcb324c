/*
 * Paints on a board through screen pixels and reads the result back, either from the painting
 * itself or from a rendered frame. The fixture places the board so that world x and y equal
 * texture coordinates, which lets one pair of numbers serve for aiming and for checking. The tests
 * build on paint left by earlier strokes, so the order of dabs matters until Clear.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "tests/toolkit/WorldPiecesTest.h"
#include "toolkit/drawing/QmDrawingboard.h"

namespace fw {
namespace {

constexpr Color kRed{1, 0, 0, 1};

/// The board spans x and y from 0 to 1, so a point on it is its own texture coordinate.
class DrawingboardTest : public WorldPiecesTest {
protected:
    DrawingboardTest() {
        mBoard = ShowSolid(kit::Surface(1, 1, [](float u, float v) {
                     return Vector3(u, v, 0);
                 }))->Add<QmDrawingboard>();
        // The board has to start before it can be painted on.
        Step();
    }

    bool Dab(float u, float v) { return mBoard->DrawPoint(PixelOf({u, v, 0}), kRed, {1, 1}); }
    bool IsRedAt(float u, float v) const {
        // Takes the painting to be 256 pixels wide and high. The cast rounds down, so 0.999 gives
        // 255, while a coordinate of 1 would give 256, past the last pixel. The comparison is
        // exact, so half-covered pixels do not count as red.
        return mBoard->Painting()->Read().Pixel(static_cast<int>(u * 256), static_cast<int>(v * 256)) == kRed;
    }

    QmDrawingboard* mBoard;
};

TEST_F(DrawingboardTest, PaintsWhereItIsHitWithinItsLimits) {
    EXPECT_FALSE(Dab(1.5f, 0.5f));
    EXPECT_TRUE(Dab(0.3f, 0.8f));
    EXPECT_TRUE(IsRedAt(0.3f, 0.8f));
    EXPECT_FALSE(IsRedAt(0.3f, 0.2f));

    // Outside seamless mode a dab by the corner is moved inwards: pixel 15 (0.06 * 256) turns red
    // and pixel 2 (0.01 * 256) stays blank.
    Dab(0.005f, 0.005f);
    EXPECT_TRUE(IsRedAt(0.06f, 0.06f));
    EXPECT_FALSE(IsRedAt(0.01f, 0.01f));

    mBoard->IsCircleLimit = true;
    mBoard->CircleLimitRadius = 0.3f;
    // The circle is centred on the board, so the dab is pulled back to 0.5 + 0.3 = 0.8.
    Dab(0.99f, 0.5f);
    EXPECT_TRUE(IsRedAt(0.8f, 0.5f));

    // A seamless stamp by an edge or a corner comes round on the other side as well.
    mBoard->CircleLimitRadius = 1;
    // A radius of 1 reaches past the corners, which are about 0.71 from the centre, so the circle
    // no longer holds dabs back.
    mBoard->IsSeamless = true;
    for (const auto& [dab, across] : {std::pair{Vector2(0.002f, 0.4f), Vector2(0.998f, 0.4f)},
                                      {{0.6f, 0.998f}, {0.6f, 0.002f}},
                                      {{0.3f, 0.002f}, {0.3f, 0.998f}},
                                      {{0.998f, 0.998f}, {0.002f, 0.002f}}}) {
        // The far side must still be blank here, otherwise paint from an earlier dab would pass
        // for wrapping.
        EXPECT_FALSE(IsRedAt(across.x, across.y));
        Dab(dab.x, dab.y);
        EXPECT_TRUE(IsRedAt(across.x, across.y)) << across.x << ", " << across.y;
    }
}

TEST_F(DrawingboardTest, TheBoardAsDrawnShowsItsPainting) {
    const auto seenAt = [&](float u, float v) {
        // Asks for a drawn frame, since the pixel is read from the frame and not from the
        // painting.
        mEngine->Step(true);
        const glm::ivec2 pixel(PixelOf({u, v, 0}));
        return Graphics::ReadFrame().Pixel(pixel.x, pixel.y);
    };
    const Color blank = seenAt(0.5f, 0.5f);
    EXPECT_GT(std::min({blank.r, blank.g, blank.b}), 0.8f);

    mBoard->DrawPoint(PixelOf({0.5f, 0.5f, 0}), kRed, {8, 8});
    const Color painted = seenAt(0.5f, 0.5f);
    EXPECT_GT(painted.r, 0.6f);
    EXPECT_LT(std::max(painted.g, painted.b), 0.3f);
    const Color aside = seenAt(0.8f, 0.5f);
    EXPECT_GT(std::min({aside.r, aside.g, aside.b}), 0.8f);
}

TEST_F(DrawingboardTest, StrokesCoverTheirEndsAndCountEachTileOnce) {
    mBoard->Linegap = 9;
    // Five different rows 0.1 apart make up half of the board. The last row is drawn twice and
    // must not raise the share, so 0.5 is reached and 0.51 is not.
    for (const float v : {0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.45f})
        mBoard->DrawLine(PixelOf({0.05f, v, 0}), PixelOf({0.95f, v, 0}), kRed, {1, 1});
    EXPECT_TRUE(mBoard->IsFinishDraw(0.5f));
    EXPECT_FALSE(mBoard->IsFinishDraw(0.51f));

    mBoard->Clear();
    EXPECT_FALSE(mBoard->IsFinishDraw(0.01f));
    EXPECT_FALSE(IsRedAt(0.45f, 0.45f));

    mBoard->Linegap = 0;
    // A gap of 0 must still end and paint the start of the line.
    mBoard->DrawLine(PixelOf({0.5f, 0.5f, 0}), PixelOf({0.9f, 0.5f, 0}), kRed, {1, 1});
    // These points are in pixels: the stroke runs from 0 to 128, so it passes x = 64, which is
    // 0.25. Its y of 0 shows up at v near 1.
    mBoard->RenderToTexture(*mBoard->Painting(), *mBoard->PaintBrush, {0, 0}, {128, 0}, kRed, {1, 1});
    EXPECT_TRUE(IsRedAt(0.5f, 0.5f));
    EXPECT_TRUE(IsRedAt(0.25f, 0.999f));
}

}  // namespace
}  // namespace fw
