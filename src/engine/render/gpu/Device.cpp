/*
 * Owns the one window and GL context of the program, held in the globals below. Open closes what
 * was there, starts SDL video, then makes the window and its context; a failure on the way goes
 * through Fail, which undoes the rest and throws. Close moves the generation on, which is how a
 * GlObject learns that its name died with the context.
 */
#include "engine/render/gpu/Device.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"

namespace fw {
namespace {

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 180;

SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
bool gVideoStarted = false;
bool gVisible = false;
int gGeneration = 0;

// The message is put together before Close, whose own SDL calls could replace the error text.
[[noreturn]] void Fail(std::string_view advice) {
    const std::string line = fmt::format("{} ({})", advice, SDL_GetError());
    Device::Close();
    throw StartError(line);
}

/// Left to itself, SDL falls back on a driver that shows nothing when there is no display.
std::string DriversWorthTrying() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        // Without its folder Wayland cannot connect, and prints a line of its own about it.
        if (name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    return drivers;
}

void StartVideo(bool headless) {
    if (headless) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // SDL_SetHint would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversWorthTrying().c_str());  // The user's own choice goes first.
    }
    gVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // A hint left at override priority would make SDL ignore the plain one set by a later windowed
    // start.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!gVideoStarted)
        Fail("Cannot open a window: start the game on a desktop, or set DISPLAY to a running one");
}

// Rows are stored bottom first but SDL wants the top first, so in an icon 32 high row 0 moves to
// row 31. The surface only borrows the bytes of topDown, which must outlive it.
void SetIcon(const Image& icon) {
    if (icon.IsEmpty()) return;
    Image topDown(icon.Width(), icon.Height());
    for (int y = 0; y < icon.Height(); ++y) {
        topDown.Paste(icon.Cropped(0, y, icon.Width(), 1), 0, icon.Height() - 1 - y);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        topDown.Bytes().data(), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(gWindow, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

void Device::Open(const Graphics::Options& options) {
    Close();
    StartVideo(options.Headless);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only receives finished frames.

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.Headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    gWindow = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.Headless ? 1 : Screen::Width(),
                               options.Headless ? 1 : Screen::Height(), flags);
    // Without a window the context stays null, so the one check below covers both failures.
    if (gWindow) gContext = SDL_GL_CreateContext(gWindow);
    if (!gContext) {
        Fail(
            "OpenGL ES 3 is not available: install your graphics driver, or the packages libgles2, "
            "libegl-mesa0 and libgl1-mesa-dri");
    }
    if (options.Headless) return;

    gVisible = true;
    SDL_SetWindowMinimumSize(gWindow, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    SetIcon(options.Icon);
    Graphics::MatchScreenToWindow();
}

void Device::Close() {
    // Counts only when a context existed. A GlObject notes the generation before Require opens the
    // first context, and would count as dead at once if that opening moved it on.
    if (gContext) {
        ++gGeneration;
        SDL_GL_DeleteContext(std::exchange(gContext, nullptr));
    }
    if (gWindow) SDL_DestroyWindow(std::exchange(gWindow, nullptr));
    if (std::exchange(gVideoStarted, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gVisible = false;
}

void Device::Require() {
    if (!gContext) Open({});
}

bool Device::HasWindow() {
    return gVisible;
}

void Device::SwapBuffers() {
    SDL_GL_SwapWindow(gWindow);
}

int Device::Generation() {
    return gGeneration;
}

void Graphics::MatchScreenToWindow() {
    if (!gVisible) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(gWindow, &width, &height);
    // A window without a drawable area leaves the screen at its last size.
    if (width > 0 && height > 0) Screen::Resize(width, height);
}

}  // namespace fw
