#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"

namespace fw::playtest {

/// The game under a script's hands. Positions are screen pixels and times are real seconds.
class Driver {
public:
    explicit Driver(const EngineOptions& options);

    /// Starts the boot scene, unless that has been done.
    void Boot();

    /// One frame. Throws Failure once an error of the game went unhandled.
    void Step(bool draw = false);
    void Wait(float seconds);
    /// Whether `condition` came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// The scene is loaded, no switch runs and its touch mask is down.
    static bool IsPlaying(std::string_view scene);
    void AwaitScene(const std::string& scene, float seconds = kDefaultPatience);
    /// Finishes booting, switches through the loading scene and awaits the scene.
    void Goto(const std::string& scene);

    void Press(Vector2 position);
    void MoveTo(Vector2 position, float seconds);
    void Release();
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, float seconds);
    /// Two fingers side by side, from one distance to another.
    void Pinch(Vector2 center, float from, float to, float seconds);
    void Type(Key key);
    Vector2 Finger() const { return mFinger; }

    bool HasLogged(std::string_view text) const;

    static constexpr float kDefaultPatience = 30;

private:
    std::vector<std::string> mLog;
    std::string mUnhandledError;
    Log::Observer mObserver;
    Engine mEngine;
    Vector2 mFinger;
    bool mBooted = false;
};

int FramesIn(float seconds);

}  // namespace fw::playtest
