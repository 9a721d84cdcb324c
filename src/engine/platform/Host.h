#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

/// The system that the game runs on.
namespace fw::Host {

/// Where saves and pictures go.
const std::filesystem::path& DataFolder();
/// The read-only files that come with the game: shaders, pictures and, under "fonts", the fonts.
std::filesystem::path AssetFolder();

/// "English", "ChineseSimplified", "ChineseTraditional", "Chinese" or "Other".
const std::string& Language();

/// Hands an http or https link to the user's browser; anything else is refused. True when handed over.
bool OpenLink(std::string_view link);
/// Takes the place of the browser, for tests.
void SetLinkOpener(std::function<void(const std::string&)> opener);

/// The most pictures a second that the window draws.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Asks the frame loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Runs `action` on the main thread at the start of the next frame. Safe on any thread.
void PostToMainThread(Action action);

/// Raised with true when the game goes to the background and with false when it comes back.
Event<void(bool)>& OnBackgroundChanged();

/// For the engine's start and frame loop. An empty folder or language stands for the user's own.
void Configure(const std::filesystem::path& dataFolder, const std::string& language);
void RunPostedActions();

}  // namespace fw::Host
