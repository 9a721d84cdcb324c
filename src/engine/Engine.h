#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace fw {

/// The engine cannot start. The text is one line that tells the user what to do.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct EngineOptions {
    int Width = 1280;
    int Height = 720;
    /// Empty for the user's own data folder.
    std::filesystem::path DataFolder;
    /// See Host::Language; empty for the system's.
    std::string Language;
    std::uint64_t Seed = 1;
    /// No window and no sound card: sound is mixed only when asked for, frames are drawn only on demand,
    /// and the calendar advances by frames.
    bool Headless = true;
};

/// Starts the services, runs frames and shuts everything down again. One at a time.
class Engine {
public:
    /// Throws StartError.
    explicit Engine(const EngineOptions& options);
    /// Tells the components that the game quits, destroys the scene and saves.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame of the rules, 1/60 s. With `draw`, its picture is drawn as well.
    void Step(bool draw = false);

    /// Tells the components, and saves on the way out.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return mInBackground; }

private:
    bool mInBackground = false;
};

}  // namespace fw
