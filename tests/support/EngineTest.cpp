/*
 * Drives a headless engine frame by frame and turns seconds, conditions and finger gestures into
 * steps. Whatever passes time ends in Step, so a test is paced by frames and not by the clock. The
 * gestures share mFinger, which Press sets, MoveTo advances and Release reads.
 */
#include "tests/support/EngineTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace fw {
namespace {

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Time::kFrame));
}

}  // namespace

LogRecorder::LogRecorder()
    : mObserver([this](Log::Level, std::string_view line) { mLines.emplace_back(line); }) {}

int LogRecorder::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        mLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

EngineTest::EngineTest() : mOptions{.DataFolder = mFolder.Path(), .Language = "English"} {
    RestartEngine();
}

EngineTest::~EngineTest() = default;

void EngineTest::RestartEngine() {
    // Destroying the old engine first lets it quit before the new one opens the same folder; the
    // assignment alone would build the new one while the old still lives.
    mEngine.reset();
    mEngine = std::make_unique<Engine>(mOptions);
}

void EngineTest::RestartAfterAKill() {
    // Copied while the old engine still runs, before its quitting can write.
    const auto& copy = mFoldersAfterKills.emplace_back(std::make_unique<TemporaryFolder>());
    std::filesystem::copy(mOptions.DataFolder, copy->Path());
    mOptions.DataFolder = copy->Path();
    RestartEngine();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) mEngine->Step();
}

void EngineTest::Run(float seconds) {
    Step(FramesIn(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Checked before the first step and after the last, so zero seconds still allows one check.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Press(Vector2 position) {
    Input::FeedTouchDown(0, mFinger = position);
    Step();
}

void EngineTest::MoveTo(Vector2 position, float seconds) {
    for (int left = std::max(FramesIn(seconds), 1); left > 0; --left) {
        // Covers 1/left of the remaining way: with three frames 1/3, 1/2, then 1, which makes
        // equal steps and ends on the target.
        Input::FeedTouchMove(0, mFinger = Mix(mFinger, position, 1.0f / static_cast<float>(left)));
        Step();
    }
}

void EngineTest::Release() {
    Input::FeedTouchUp(0, mFinger);
    Step();
}

void EngineTest::Tap(Vector2 position) {
    Press(position);
    Step(2);
    Release();
}

void EngineTest::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y, actual.z,
                          tolerance, expected.x, expected.y, expected.z);
}

}  // namespace fw
