/*
 * Runs the engine frame by frame and feeds it touches and keys as a player would. Waits and
 * gestures all advance the game through Step, which also turns an unhandled error seen in the log
 * into a Failure. Durations become frame counts through FramesIn. The last position of finger 0 is
 * kept in mFinger, so Press, MoveTo and Release continue one another across separate calls.
 */
#include "tools/playtest/Driver.h"

#include "core/loading/LoadingScene.h"
#include "core/pages/PBase.h"
#include "engine/math/Math.h"
#include "engine/platform/Host.h"
#include "engine/scene/Guard.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "tools/playtest/Script.h"

namespace fw::playtest {
namespace {

/// How long a finger or a key stays down in a tap.
constexpr float kTapSeconds = 0.05f;

std::string DescribeScene() {
    const char* state = PBase::IsLoading                ? " during a switch"
                        : SceneNode::Find("Event Mask") ? " with its touch mask up"
                                                        : "";
    return fmt::format("the scene {}{}", Scenes::Current(), state);
}

}  // namespace

int FramesIn(float seconds) {
    // Rounds to the nearest frame, so less than half a frame gives 0. Gestures that need at least
    // one frame raise the count themselves.
    return static_cast<int>(std::lround(seconds / Time::kFrame));
}

// The observer and the strings it writes to are declared before mEngine. They therefore exist
// while the engine starts and are destroyed after it, so lines logged at either end still have
// somewhere to go. The observer holds `this`, so a Driver must stay where it was built.
Driver::Driver(const EngineOptions& options)
    : mObserver([this](Log::Level, std::string_view line) {
          mLog.emplace_back(line);
          if (line.starts_with(kUnhandledError)) mUnhandledError = line;
      }),
      mEngine(options) {
    Host::SetLinkOpener([](const std::string& link) { Log::Info("A link was asked for: {}", link); });
}

void Driver::Boot() {
    // The flag is set before loading, so a boot that throws is not tried again.
    if (std::exchange(mBooted, true)) return;
    Scenes::Load("Boot");
    Step();
}

void Driver::Step(bool draw) {
    mEngine.Step(draw);
    // The message is never cleared, so once an error went unhandled, every later Step throws too.
    if (!mUnhandledError.empty()) throw Failure("no unhandled error", mUnhandledError);
}

void Driver::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and after each one: 3 frames allow 4 tests,
    // and 0 seconds mean one test without a step. The time must not be negative, since the loop
    // gives up at exactly 0.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

bool Driver::IsPlaying(std::string_view scene) {
    return Scenes::Current() == scene && !PBase::IsLoading && !SceneNode::Find("Event Mask");
}

void Driver::AwaitScene(const std::string& scene, float seconds) {
    if (!WaitUntil([&] { return IsPlaying(scene); }, seconds))
        throw Failure("the scene " + scene, DescribeScene());
}

void Driver::Goto(const std::string& scene) {
    if (!Scenes::Exists(scene)) throw Failure("a scene named " + scene, "none");
    // The boot scene has to be left and any running switch to end before another switch is asked
    // for. This wait and the one in AwaitScene each have their own patience.
    if (!WaitUntil([] { return Scenes::Current() != "Boot" && !PBase::IsLoading; }, kDefaultPatience)) {
        throw Failure("a scene to leave", DescribeScene());
    }
    LoadingScene::GotoScene(scene, "LoadingScene", 0.3f, 0);
    AwaitScene(scene);
}

void Driver::Press(Vector2 position) {
    Input::FeedTouchDown(0, mFinger = position);
    Step();
}

void Driver::MoveTo(Vector2 position, float seconds) {
    const Vector2 from = mFinger;
    // With at least one frame, a move of 0 seconds still arrives. The last fraction is exactly 1:
    // over 4 frames from x = 0 to 100, the finger passes 25, 50, 75 and 100.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedTouchMove(
            0, mFinger = Mix(from, position, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Driver::Release() {
    Input::FeedTouchUp(0, mFinger);
    Step();
}

void Driver::Tap(Vector2 position) {
    Drag(position, position, kTapSeconds);
}

void Driver::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::Pinch(Vector2 center, float from, float to, float seconds) {
    const auto feed = [&](auto put, float distance) {
        // Fingers 1 and 2 leave finger 0 and mFinger alone. Around x = 400, a distance of 100 puts
        // them at 350 and 450.
        put(1, center - Vector2(distance / 2, 0));
        put(2, center + Vector2(distance / 2, 0));
        Step();
    };
    feed(Input::FeedTouchDown, from);
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        feed(Input::FeedTouchMove, Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    feed(Input::FeedTouchUp, to);
}

void Driver::Type(Key key) {
    Input::FeedKey(key, true);
    Wait(kTapSeconds);
    Input::FeedKey(key, false);
    Step();
}

bool Driver::HasLogged(std::string_view text) const {
    // Searches everything logged since the Driver was built, so a line from long before also
    // counts.
    return std::ranges::any_of(mLog, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace fw::playtest
