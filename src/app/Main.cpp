/*
 * Turns the command line into a running game. The options are parsed first, then the content is
 * registered, and then the wanted scene is checked against the registered names, so a mistyped
 * name ends the program before a window opens. Play builds the engine, opens the window, loads the
 * boot scene and stays in the window loop. The exit code is 0 for a normal end, help or version, 2
 * for a bad option or scene, and 1 when starting fails with a StartError.
 */
#include <fmt/format.h>

#include <random>

#include "app/LaunchOptions.h"
#include "content/Content.h"
#include "core/basics/GameConst.h"
#include "core/loading/LoadingScene.h"
#include "engine/platform/Host.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"

namespace fw {
namespace {

constexpr int kIconSize = 128;
constexpr int kBadOptionExit = 2;

/// The boot scene and the loading screen only make sense on the way to another scene.
std::vector<std::string> Destinations() {
    std::vector<std::string> names = Scenes::Names();
    std::erase_if(names,
                  [](const std::string& name) { return name == "Boot" || name.starts_with("Loading"); });
    return names;
}

void GoThereAfterBooting(const std::string& scene) {
    // The callback needs its own id to remove itself, and it runs after this function has
    // returned, so the id is static rather than local.
    static ListenerId listener;
    listener = Scenes::OnLoaded().Add(nullptr, [scene](const std::string& loaded) {
        // The boot scene is passed over and the listener stays. The next scene to load uses it up,
        // so later scene changes are left alone.
        if (loaded == "Boot") return;
        Scenes::OnLoaded().Remove(listener);
        if (loaded != scene) LoadingScene::GotoScene(scene, "LoadingScene", 0.3f, 0);
    });
}

void Play(const EngineOptions& options, bool fullscreen, const std::string& scene) {
    Engine engine(options);
    // The engine exists before the window opens, and the window before the first scene loads. An
    // icon that cannot be loaded becomes an empty image and does not stop the start.
    Graphics::Open(
        {.Headless = false,
         .Fullscreen = fullscreen,
         .Title = std::string(GameConst::APP_NAME),
         .Icon = Image::LoadSvg(Host::AssetFolder() / "icon.svg", kIconSize, kIconSize).value_or(Image())});
    Scenes::Load("Boot");
    if (!scene.empty()) GoThereAfterBooting(scene);
    RunWindowLoop(engine);
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    using namespace fw;

    EngineOptions options{.Seed = std::random_device()(), .Headless = false};
    bool fullscreen = false;
    std::string scene;

    CLI::App commandLine("Fernwhistle: pick a pony, dress it up, build it a castle town and play.",
                         "fernwhistle");
    commandLine.set_version_flag("--version", "Fernwhistle " FERNWHISTLE_VERSION);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("--scene", scene, "Go to this scene after the logo")->type_name("NAME");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version as well. Its exit prints the text and gives 0 for
        // those, while its various error codes all become 2 here.
        return commandLine.exit(error) == 0 ? 0 : kBadOptionExit;
    }

    content::RegisterAll();
    // The comparison is exact, so "boot" and "Boot" differ. Without --scene the test is skipped
    // and the game takes its usual way on from the boot scene.
    if (const auto names = Destinations(); !scene.empty() && std::ranges::count(names, scene) == 0) {
        fmt::print(stderr, "fernwhistle: there is no scene \"{}\"; choose one of {}\n", scene,
                   fmt::join(names, ", "));
        return kBadOptionExit;
    }

    try {
        Play(options, fullscreen, scene);
    } catch (const StartError& error) {
        fmt::print(stderr, "fernwhistle: {}\n", error.what());
        return 1;
    }
    return 0;
}
