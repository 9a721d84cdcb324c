/*
 * Checks reading, writing and cropping of images, including input that must fail with an empty or
 * false result.
 */
#include "engine/render/Image.h"

#include "tests/support/EngineTest.h"

namespace fw {
namespace {

TEST(Images, SvgIsUprightAndSurvivesPng) {
    const auto image =
        Image::FromSvg(R"(<svg width="10" height="20"><rect width="10" height="10" fill="#f00"/></svg>)", 20);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Height(), 40);
    // Rows count from the bottom, so the top half of the drawing is at row 30 of 40.
    EXPECT_EQ(image->Pixel(10, 30), Color::Hex(0xFF0000));
    EXPECT_EQ(image->Pixel(10, 10).a, 0);

    const TemporaryFolder folder;
    // The folder does not exist yet, so saving has to create it.
    const auto file = folder.Path() / "new" / "picture.png";
    ASSERT_TRUE(image->SavePng(file));
    const auto loaded = Image::LoadPng(file);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(std::ranges::equal(loaded->Bytes(), image->Bytes()));
}

TEST(Images, FailuresAreReported) {
    std::vector<std::uint8_t> bytes = Image(8, 8, kWhite).EncodePng();
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(Image::DecodePng(bytes));
    EXPECT_FALSE(Image::LoadPng("/nowhere.png"));
    EXPECT_FALSE(Image::FromSvg("no drawing"));
    // This device opens normally but refuses each write as if the disk were full.
    EXPECT_FALSE(Image(1, 1).SavePng("/dev/full"));
}

TEST(Images, CroppingPastTheEdgeComesOutClear) {
    // Only source row 3 lies inside: column 0 of the part is source column -1, and its row 1 is
    // source row 4.
    const Image part = Image(4, 4, kWhite).Cropped(-1, 3, 3, 3);
    EXPECT_EQ(part.Pixel(1, 0), kWhite);
    EXPECT_EQ(part.Pixel(0, 0), kClear);
    EXPECT_EQ(part.Pixel(1, 1), kClear);
}

}  // namespace
}  // namespace fw
