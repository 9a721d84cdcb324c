/*
 * Checks the free helpers in ToolUtils: plane geometry, fast maths, hues, parsing, file names,
 * click intervals, text files and bounds. The first groups are pure functions and need no engine.
 * The GeneralUtilsTest group uses the engine's clock, files and scene, so it runs on EngineTest.
 */
#include "core/utils/Clock.h"
#include "core/utils/FastMath.h"
#include "core/utils/FileAccess.h"
#include "core/utils/Geometry.h"
#include "core/utils/Hues.h"
#include "core/utils/Parsing.h"
#include "engine/platform/Files.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace fw::ToolUtils {
namespace {

using namespace std::chrono_literals;

TEST(PlaneGeometryTest, TheClosestPointIsTheFootOrAnEnd) {
    // Each segment starts at the origin. A foot exactly on the start does not count as one, as
    // with (0, 5), but a foot on the end does, as with (10, 5). A segment without length yields
    // its start.
    const struct {
        Vector2 End, Point, Closest;
        bool IsFoot;
    } cases[] = {{{10, 0}, {4, 3}, {4, 0}, true},    {{10, 0}, {-2, 1}, {0, 0}, false},
                 {{10, 0}, {12, 1}, {10, 0}, false}, {{10, 0}, {0, 5}, {0, 0}, false},
                 {{10, 0}, {10, 5}, {10, 0}, true},  {{-4, -4}, {-4, 0}, {-2, -2}, true},
                 {{0, 0}, {3, 4}, {0, 0}, false}};
    for (const auto& [end, point, expected, isFoot] : cases) {
        Vector2 closest;
        float distance = 0;
        EXPECT_EQ(ClosestPointOnLine({0, 0}, end, point, closest, distance), isFoot) << point.x;
        EXPECT_EQ(closest, expected) << point.x;
        EXPECT_FLOAT_EQ(distance, glm::distance(point, expected));
    }
}

TEST(PlaneGeometryTest, AnglesAreSignedAndPolygonsMayBeConcave) {
    // The angle runs from the first vector to the second and is positive counterclockwise.
    // Opposite vectors give -180 and not 180, and a zero vector gives 0.
    EXPECT_FLOAT_EQ(CalcIncludedAngle({1, 0}, {0, 2}), 90);
    EXPECT_FLOAT_EQ(CalcIncludedAngle({0, 1}, {1, 0}), -90);
    EXPECT_FLOAT_EQ(CalcIncludedAngle({1, 0}, {-1, 0}), -180);
    EXPECT_EQ(CalcIncludedAngle({0, 0}, {1, 0}), 0);

    const Vector2 notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(IsPointInPoly({3.5f, 2}, notched));
    // Level with the notch's tip at (2, 1), where a test that counts edge crossings could count
    // that corner twice. The point (2, 2) lies in the notch and so outside.
    EXPECT_TRUE(IsPointInPoly({3, 1}, notched));
    EXPECT_FALSE(IsPointInPoly({2, 2}, notched));
    EXPECT_FALSE(IsPointInPoly({5, 1}, notched));
    EXPECT_FALSE(IsPointInPoly({0, 0}, {}));
}

TEST(SmallMathsTest, TheElasticClampLetsOutALimitedAmount) {
    // At most 0.2 of the range may stick out, here 2. An excess of 2 is damped to 0.618, one of
    // 500 stops at the full 2, and a tiny one snaps back to the border. An empty range lets
    // nothing out.
    EXPECT_NEAR(Clamp(12, 0, 10, 0.2f, 1), 10.618f, 1e-3f);
    EXPECT_FLOAT_EQ(Clamp(-500, 0, 10, 0.2f, 1), -2);
    EXPECT_EQ(Clamp(10.0005f, 0, 10, 0.2f, 1), 10);
    EXPECT_EQ(Clamp(7, 5, 5, 0.2f, 1), 5);
}

TEST(SmallMathsTest, TableSinesAndTheFastRoot) {
    // The table works in whole degrees: 390.9 becomes 30.9 after a full turn and is cut to 30.
    // Values without an angle, such as infinity, give 0.
    EXPECT_EQ(HighPerformanceSin(390.9f), 0.5f);
    EXPECT_EQ(HighPerformanceCos(-100), -0.17365f);
    EXPECT_EQ(HighPerformanceSin(kInfinity), 0);
    EXPECT_EQ(Sqrt(0), 0);
    for (float number = 1e-6f; number < 1e9f; number *= 1.7f)
        EXPECT_NEAR(Sqrt(number) / std::sqrt(number), 1, 0.002f);
}

TEST(SmallMathsTest, HuesGoRoundTheWheelAndBack) {
    EXPECT_EQ(Hue2RGB(-390, 0.5f), (Color{1, 0.5f, 0, 0.5f}));
    // Grey has no hue, so 0 stands in for it.
    EXPECT_EQ(RGB2Hue({0.4f, 0.4f, 0.4f}), 0);
    for (int hue = 0; hue < 360; ++hue) EXPECT_NEAR(RGB2Hue(Hue2RGB(hue, 1)), hue, 1e-3);
}

TEST(TextUtilsTest, VectorsDigestsAndNumberedNames) {
    EXPECT_EQ(ParseVector3String("(1.5, -2, 3)"), Vector3(1.5f, -2, 3));
    EXPECT_EQ(ParseVector2String("(four, 5)"), Vector2(0, 5));
    EXPECT_EQ(ParsePositionString("(4,5)"), Vector2(4, 5));
    for (const char* text : {"", "(", "(45)", ",4,5)"})
        EXPECT_EQ(ParsePositionString(text), Vector2(0)) << text;

    EXPECT_EQ(Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is digested as a single question mark, however many bytes it
    // takes.
    EXPECT_EQ(Md5("a马"), Md5("a?"));

    EXPECT_EQ(CreateFileName("shot", -7, ".png", 3), "shot-007.png");
    // Numbers run from 9 to 10 with both ends included, padded to two digits. A start beyond the
    // end gives an empty list.
    EXPECT_EQ(CreateFileList("img", 10, "", 9, 2), (std::vector<std::string>{"img09", "img10"}));
    EXPECT_TRUE(CreateFileList("img", 3, "", 5, 2).empty());
}

using GeneralUtilsTest = EngineTest;

TEST_F(GeneralUtilsTest, ARefusedClickDoesNotRestartTheInterval) {
    // Clicks must be timed independently of the time scale, or nothing could be clicked again
    // while the game is paused.
    Time::SetScale(0);
    EXPECT_TRUE(CanClick(0.5f));
    Run(0.3f);
    EXPECT_FALSE(CanClick("_default_", 0.5f));
    EXPECT_TRUE(CanClick("other", 0.5f));
    Run(0.3f);
    // 0.6 seconds after the accepted click, though only 0.3 after the refused one. The call
    // without a name shares its interval with "_default_", while "other" has its own.
    EXPECT_TRUE(CanClick(0.5f));
    EXPECT_FALSE(CanClick(0.5f));
}

TEST_F(GeneralUtilsTest, TheTimeStampIsLocalAndPadded) {
    // POSIX writes the offset with the sign reversed, so this zone is eight hours ahead of UTC and
    // 01:05 becomes 09:05.
    setenv("TZ", "EAST-8", 1);
    tzset();
    Time::PinCalendar(std::chrono::sys_days(2024y / 3 / 2) + 1h + 5min);
    EXPECT_EQ(GetSystemYMDHMS(), "20240302090500");
}

TEST_F(GeneralUtilsTest, TextIsReadFromPathsAndLinks) {
    const std::string file = GetWritableFolderPath("a/b") + "/list.plist";
    EXPECT_THROW(ReadFileAllText(file), std::system_error);
    // A missing file throws when read by its path but yields empty text when read through a link.
    EXPECT_EQ(ReadFileAllText(WebRequest::LinkTo(file)), "");

    const std::string text = "<plist><array><true/></array></plist>";
    Files::WriteAtomically(file, "\xEF\xBB\xBF" + text);
    EXPECT_EQ(ReadFileAllText(file), text);
    EXPECT_EQ(ReadFileAllText(WebRequest::LinkTo(file)), text);
    EXPECT_EQ(ReadStreamingAssetsPlistArray(file).size(), 1u);
    // The root of this file is an array, which the reader for dictionaries refuses.
    EXPECT_THROW(ReadStreamingAssetsPlist(file), std::runtime_error);
}

TEST_F(GeneralUtilsTest, TheBoundsOfASubtreeAreInWorldSpace) {
    SceneNode* root = SceneNode::Create();
    root->SetLocalTransform({10, 10, 10}, FromEuler(0, 90, 0), Vector3(2));
    const auto mesh = MakeRef<Mesh>(MeshData{.Positions = {{0, 0, 1}, {0, 1, 3}}});
    SceneNode* child = SceneNode::Create("Child", root);
    child->Add<MeshRenderer>()->SetMesh(mesh);

    EXPECT_TRUE(IsNear(CalcSceneNodeBoundsInWorld(root).Min, {10, 10, 10}));
    // The vertex (0, 1, 3) turns to (3, 1, 0), doubles to (6, 2, 0) and moves to (16, 12, 10). The
    // minimum stays at the root's x of 10, although the nearer vertex lands at 12.
    EXPECT_TRUE(IsNear(CalcSceneNodeBoundsInWorld(root).Max, {16, 12, 10}));
    child->SetActive(false);
    // Inactive children do not count, and with nothing to measure the box is zero instead of
    // sitting at the root's position.
    EXPECT_TRUE(IsNear(CalcSceneNodeBoundsInWorld(root).Min, kZero));
}

}  // namespace
}  // namespace fw::ToolUtils
