/*
 * Holds what the game knows of its system: folders, language, frame rate and the wish to quit.
 * Configure sets the data folder and language and comes before their use. Other threads hand work
 * over through a locked queue, which RunPostedActions empties; the other settings have no lock.
 */
#include "engine/platform/Host.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

#include "engine/Engine.h"
#include "engine/scene/Guard.h"

namespace fw::Host {
namespace {

std::filesystem::path gDataFolder;
std::string gLanguage = "English";
std::function<void(const std::string&)> gLinkOpener;
int gTargetFrameRate = 60;
bool gQuitRequested = false;

// Guards gPosted alone.
std::mutex gPostedMutex;
std::vector<Action> gPosted;

/// Copies and frees a text that SDL has allocated.
std::string Take(char* text) {
    const std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

std::string SystemLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only the first locale, the most preferred, is looked at. "zh" with "HK" gives
    // ChineseTraditional, with "SG" ChineseSimplified and with no country Chinese; "fr" gives
    // Other.
    if (!locales || !locales->language) return "English";
    const std::string_view language = locales->language;
    if (language != "zh") return language == "en" ? "English" : "Other";
    if (!locales->country) return "Chinese";
    const std::string_view country = locales->country;
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
}

bool IsWebLink(std::string_view link) {
    // Refuses spaces and control characters. As unsigned, the bytes of UTF-8 letters lie above 127
    // instead of being negative and failing the test.
    const bool isOneWord = std::ranges::none_of(link, [](unsigned char letter) { return letter <= ' '; });
    return isOneWord && (link.starts_with("http://") || link.starts_with("https://"));
}

}  // namespace

void Configure(const std::filesystem::path& dataFolder, const std::string& language) {
    gDataFolder =
        dataFolder.empty() ? std::filesystem::path(Take(SDL_GetPrefPath("", "Fernwhistle"))) : dataFolder;
    if (gDataFolder.empty()) throw StartError("There is no folder for saves; name one with --data-dir DIR.");
    // A folder that cannot be made is reported by the first save, and the game goes on from memory.
    std::error_code ignored;
    std::filesystem::create_directories(gDataFolder, ignored);
    // Made absolute so that a later change of the working directory does not move the saves.
    gDataFolder = std::filesystem::absolute(gDataFolder);
    gLanguage = language.empty() ? SystemLanguage() : language;
    // Lets the frame loop run again after an earlier quit.
    gQuitRequested = false;
}

const std::filesystem::path& DataFolder() {
    return gDataFolder;
}

std::filesystem::path AssetFolder() {
    // Looked up once, at the first call.
    static const std::filesystem::path folder = std::filesystem::path(Take(SDL_GetBasePath())) / "assets";
    return folder;
}

const std::string& Language() {
    return gLanguage;
}

bool OpenLink(std::string_view link) {
    if (link.empty()) return false;
    if (!IsWebLink(link)) {
        Log::Warning("Only http and https links are opened, not: {}", link);
        return false;
    }
    if (gLinkOpener) {
        gLinkOpener(std::string(link));
    } else if (SDL_OpenURL(std::string(link).c_str()) != 0) {
        Log::Warning("The link could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

void SetLinkOpener(std::function<void(const std::string&)> opener) {
    gLinkOpener = std::move(opener);
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    gTargetFrameRate = std::max(framesPerSecond, 1);
}
int TargetFrameRate() {
    return gTargetFrameRate;
}

void RequestQuit() {
    gQuitRequested = true;
}
bool IsQuitRequested() {
    return gQuitRequested;
}

void PostToMainThread(Action action) {
    const std::lock_guard lock(gPostedMutex);
    gPosted.push_back(std::move(action));
}

void RunPostedActions() {
    std::vector<Action> posted;
    {
        const std::lock_guard lock(gPostedMutex);
        // Taken out under the lock but run without it, so an action may itself post another
        // without a deadlock. That one waits for the next call.
        posted.swap(gPosted);
    }
    for (const Action& action : posted) Guarded(action);
}

Event<void(bool)>& OnBackgroundChanged() {
    // Made at the first call, so subscribers do not depend on the order in which globals are set
    // up.
    static Event<void(bool)> event;
    return event;
}

}  // namespace fw::Host
