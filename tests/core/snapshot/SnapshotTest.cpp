/*
 * Follows a screenshot through the running game: capture, watermark, viewer, and saving as a PNG
 * in the data folder, together with the fade covers drawn over the screen. Snapshots boots the
 * game in its constructor, so its tests start in the finished scene, whereas StartUp leaves Boot
 * to the test so that files can be laid out first. The tests share the state behind ToolUtils,
 * where the last screenshot stays until it is replaced or released. Outcomes are read from the
 * files, the pixels, the log and the scene.
 */
#include <unistd.h>

#include "core/utils/ScreenCapture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/scene/Time.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

using namespace std::string_literals;

class Snapshots : public PlainGameTest {
protected:
    Snapshots() { Boot(); }

    // Lists every entry and not just pictures, so a draft left behind by a failed save would be
    // noticed too.
    static std::set<std::filesystem::path> FilesInDataFolder() {
        return {std::filesystem::directory_iterator(Host::DataFolder()), {}};
    }

    static std::set<std::filesystem::path> SavedPictures() {
        std::set<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(Host::DataFolder())) {
            if (entry.path().extension() == ".png") files.insert(entry);
        }
        return files;
    }
};

TEST_F(Snapshots, ThePhotoButtonLeadsToAWatermarkedFileWithoutTheInterface) {
    // Taken before the tap, while the interface is still laid out. The saved picture must show the
    // scene's green at this place instead of the button.
    const Vector2 menuPixel = PixelOf(SceneNode::Find("Goback"));
    TapNode("Photo");
    EXPECT_FALSE(Game().Pbase->IsSceneTouchEnabled());
    ASSERT_TRUE(RunUntil([] { return SceneNode::Find("SnapshotBg") != nullptr; }, 1));
    EXPECT_TRUE(IsNear(SceneNode::Find("SnapshotBg")->LocalScale(), {16.0f / 9, 1, 0}));
    TapNode("ButtonPhotos");
    EXPECT_FALSE(SceneNode::Find("SnapshotBg"));
    EXPECT_FALSE(ToolUtils::GetLastScreenshotTexture2D());

    ASSERT_EQ(SavedPictures().size(), 1u);
    const Image picture = Image::LoadPng(*SavedPictures().begin()).value();
    EXPECT_EQ(picture.Pixel(640, 360), (Color{1, 0, 0}));
    EXPECT_EQ(picture.Pixel(static_cast<int>(menuPixel.x), static_cast<int>(menuPixel.y)), (Color{0, 1, 0}));
}

TEST_F(Snapshots, TheViewerOpensEvenIfTheGamePausesBehindItsMask) {
    TapNode("Photo");
    ASSERT_TRUE(RunUntil([] { return SceneNode::Find("MaskTexture") != nullptr; }, 1));
    // With the time scale at zero, game time stands still, so the close button can appear only if
    // the viewer's opening runs on unscaled time.
    Time::SetScale(0);
    Run(0.4f);
    TapNode("ButtonClose");
    EXPECT_FALSE(SceneNode::Find("MaskTexture"));
}

TEST_F(Snapshots, SavingNeverOverwritesAndReportsFailure) {
    // Nothing has been captured yet, so there is nothing to save.
    EXPECT_FALSE(ToolUtils::SaveLastScreenshot(Host::DataFolder() / "none.png", false));
    ToolUtils::CaptureScreen(false, ToolUtils::kOwnCullingMask);
    for (int copy = 0; copy < 3; ++copy) ToolUtils::SaveLastScreenshotToSystemAlbum("");
    const auto files = SavedPictures();
    ASSERT_EQ(files.size(), 3u);
    // The set is sorted and '-' comes before '.', so the copy ending in "-2.png" stands ahead of
    // the plain name that was saved first.
    EXPECT_TRUE(files.begin()->string().ends_with("-2.png"));

    // A regular file cannot serve as a folder, which makes this save fail on any system.
    EXPECT_FALSE(ToolUtils::SaveLastScreenshot(*files.begin() / "below a file.png", false));
    EXPECT_TRUE(mLog.Contains("could not be saved"));
    EXPECT_EQ(ToolUtils::CaptureScreenFromFile(*files.begin())->Width(), 1280);
}

TEST_F(Snapshots, APictureThatCannotBeEncodedIsNotSavedAndThePlayerGoesOn) {
    TapNode("Photo");
    ASSERT_TRUE(RunUntil([] { return SceneNode::Find("SnapshotBg") != nullptr; }, 1));
    const auto before = FilesInDataFolder();
    ToolUtils::ClipCaptureScreenTexture(0, 0, 0, 0);  // An empty picture has no PNG.

    EXPECT_FALSE(ToolUtils::SaveLastScreenshot(Host::DataFolder() / "empty.png", false));
    TapNode("ButtonPhotos");
    EXPECT_EQ(FilesInDataFolder(), before);
    // One failure comes from the direct save and one from the button. The player still gets out of
    // the viewer and can touch the scene again.
    EXPECT_EQ(mLog.Count("could not be encoded"), 2);

    EXPECT_FALSE(SceneNode::Find("MaskTexture"));
    EXPECT_TRUE(Game().Pbase->IsSceneTouchEnabled());
}

using StartUp = PlainGameTest;

TEST_F(StartUp, RemovesTheDraftsThatAKillLeft) {
    const auto folder = Host::DataFolder();
    const std::string live = fmt::format("b.png.{}.part", getpid());
    // A draft is named after its target, a process id and ".part". It goes only if no such process
    // is running, so the one with this test's own id stays, as do names that lack the id or the
    // target.
    for (const std::string& name : {"a.png.2147483647.part"s, live, "notes.part"s, "7.part"s, "a.png"s})
        Files::WriteAtomically(folder / name, "x");
    Boot();
    for (const std::string& name : {live, "notes.part"s, "7.part"s, "a.png"s})
        EXPECT_TRUE(exists(folder / name)) << name;
    EXPECT_FALSE(exists(folder / "a.png.2147483647.part"));
}

TEST_F(Snapshots, AWatermarkJobThatReplacesAnotherRestoresTheCamerasTrueDepth) {
    SceneNode* watermark = Game().Pbase->mSnapshotWaterMark;
    const Camera* camera = UiRoot::MainCamera();
    const float depth = camera->Depth;
    std::string calls;
    // The job is captured by copy because the parameter ends with this call, while the callback
    // runs frames later.
    const auto note = [&](char job) { return [&calls, job](const Ref<Texture>&) { calls += job; }; };

    ToolUtils::AppendWatermarkTemplate(watermark, note('0'), 0, -10);
    EXPECT_TRUE(mLog.Contains("Please use CaptureScreen before call me!"));
    ToolUtils::CaptureScreen(false, ToolUtils::kOwnCullingMask);
    ToolUtils::AppendWatermarkTemplate(watermark, note('1'), 0, -10);
    // Replaces the first job before it has run. The camera is already at -10 by then, so taking
    // its current depth as the one to restore would leave it there for good.
    ToolUtils::AppendWatermarkTemplate(watermark, note('2'), 0, -20);
    Step();
    EXPECT_EQ(camera->Depth, -20);
    Step();
    EXPECT_EQ(calls, "2");
    EXPECT_EQ(camera->Depth, depth);
    EXPECT_FALSE(watermark->IsActive());
    // Pixel (5, 5) of a clip that starts at (635, 355) is the screen's centre, (640, 360).
    EXPECT_EQ(ToolUtils::ClipCaptureScreenTexture(635, 355, 20, 10)->Pixels().Pixel(5, 5), (Color{1, 0, 0}));
}

TEST_F(Snapshots, AFadeCoverTakesItsAlphaFromModeAndTime) {
    using enum ScreenFade::FadeMode;
    // FadeIn raises the cover's alpha from 0 to 1 and FadeOut lowers it. With a time of 0 the end
    // value is there at once.
    for (const auto& [mode, time, alpha] :
         {std::tuple{FadeIn, 1.0f, 0.0f}, {FadeIn, 0, 1}, {FadeOut, 1, 1}, {FadeOut, 0, 0}}) {
        int calls = 0;
        ScreenFade* cover = ScreenFade::ShowScreenFade(
            mode, kClear, time, [&](ScreenFade*) { ++calls; }, 100);
        Step();
        EXPECT_EQ(cover->Node()->GetInChildren<MeshRenderer>()->OwnMaterial()->MainColor().a, alpha);
        // A fade with a duration calls back in its first frame, one without in the two frames
        // after it, and both just once.
        EXPECT_EQ(calls, time > 0 ? 1 : 0);
        Step(2);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Snapshots, AFadeCoversPictureFillsTheScreenInItsOwnShape) {
    // The view is 2 units high and 16:9, so about 3.56 wide. The 40 by 10 picture keeps its ratio
    // of 4: upright or upside down it is 2 high and 8 wide. After a quarter turn its short side
    // has to span the width, which gives 3.56 by 14.2.
    constexpr float kViewWidth = 2 * 16.0f / 9;
    for (const auto& [turn, scale] :
         {std::pair{180.0f, Vector3(8, 2, 1)}, {-270, Vector3(4 * kViewWidth, kViewWidth, 1)}}) {
        const ScreenFade* cover = ScreenFade::ShowScreenFade(
            ScreenFade::FadeMode::FadeIn, kWhite, MakeRef<Texture>(Image(40, 10)), turn, 1, 0, {}, 100);
        Step();
        EXPECT_TRUE(IsNear(cover->Node()->Child(0)->LocalScale(), scale));
    }
}

}  // namespace
}  // namespace fw
