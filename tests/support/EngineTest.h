#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/SceneNode.h"

namespace fw {

/// Keeps the log lines written while it lives.
class LogRecorder {
public:
    LogRecorder();

    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

private:
    std::vector<std::string> mLines;
    Log::Observer mObserver;
};

/// A headless engine on a data folder of its own, at 1280x720, in English, with seed 1.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts again on the same data folder, with `mOptions`. Statics of the game stay.
    void RestartEngine();
    /// Starts again on what a kill at this moment would leave: the files as they are, without the save on
    /// quitting. Statics of the game stay.
    void RestartAfterAKill();

    void Step(int frames = 1);
    /// Seconds of real time, rounded to frames.
    void Run(float seconds);
    /// Steps until `condition` holds, for `seconds` at most, and tells whether it did.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// One finger, in screen pixels; each steps the frames that it needs.
    void Press(Vector2 position);
    void MoveTo(Vector2 position, float seconds = 0);
    void Release();
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.3f);

    LogRecorder mLog;
    TemporaryFolder mFolder;
    /// The copies that RestartAfterAKill starts on; they outlive the engine.
    std::vector<std::unique_ptr<TemporaryFolder>> mFoldersAfterKills;
    EngineOptions mOptions;
    std::unique_ptr<Engine> mEngine;

private:
    Vector2 mFinger;
};

/// For `EXPECT_TRUE(IsNear(a, b))`.
testing::AssertionResult IsNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f);

}  // namespace fw
