/*
 * Walks through the game's scenes and prints for each what entering it and staying in it cost. A
 * driver steps the game; SwitchTo times the frames of the change, and Measure then samples the
 * scene once it has settled. The same driver serves all scenes, so what one leaves loaded can make
 * the next one cheaper.
 */
#include "content/Content.h"
#include "core/loading/LoadingScene.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "tools/benchmark/Benchmarks.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Measure.h"
#include "tools/playtest/Stopwatch.h"

namespace fw::benchmark {
namespace {

using namespace playtest;

constexpr float kSecondsPerScene = 4;

struct LoadCost {
    /// The work of all frames of the switch, and of its slowest one, in milliseconds.
    double Total = 0;
    double Stall = 0;
};

/// Only the new scene's first picture is drawn: it pays for shaders, uploads and icons.
LoadCost SwitchTo(Driver& driver, const std::string& scene) {
    LoadCost cost;
    LoadingScene::GotoScene(scene, "LoadingScene", 0.3f, 0);
    while (!Driver::IsPlaying(scene)) {
        const bool wasThere = Scenes::Current() == scene;
        const double frame = Milliseconds([&] {
            driver.Step();
            // True for a single frame, the one in which the new scene becomes the current one.
            // Frames before and after it count with their logic alone.
            if (wasThere || Scenes::Current() != scene) return;
            Graphics::DrawFrame();
            Graphics::Finish();
        });
        // Frames of 5, 40 and 10 ms give a total of 55 and a stall of 40.
        cost.Total += frame;
        cost.Stall = std::max(cost.Stall, frame);
    }
    return cost;
}

}  // namespace

void MeasureScenes(const EngineOptions& options) {
    // Optional, so that the driver can be made inside the timed block and still be there
    // afterwards.
    std::optional<Driver> driver;
    const double start = Milliseconds([&] {
        content::RegisterAll();
        driver.emplace(options).Boot();
        Graphics::DrawFrame();
        Graphics::Finish();
    });
    fmt::print("first picture of the boot scene: {:.0f} ms\n\n", start);
    driver->AwaitScene("MainSelect");

    fmt::print("{:<12} {:>8} {:>8} {:>8} {:>8} {:>8} {:>8} {:>6} {:>6} {:>9} {:>6} {:>6}\n", "scene",
               "load ms", "stall ms", "logic ms", "frame ms", "p99 ms", "layer ms", "layers", "draws",
               "triangles", "nodes", "MB");
    for (const std::string& scene : Scenes::Names()) {
        // The boot scene has been timed above, and the loading scenes are part of every switch.
        if (scene == "Boot" || scene.starts_with("Loading")) continue;
        const LoadCost load = SwitchTo(*driver, scene);
        // A second of rest keeps the end of the loading out of the measurement.
        driver->Wait(1);
        const Measurement m = Measure(*driver, kSecondsPerScene);
        fmt::print(
            "{:<12} {:>8.0f} {:>8.0f} {:>8.3f} {:>8.2f} {:>8.2f} {:>8.2f} {:>6.1f} {:>6} {:>9} {:>6} "
            "{:>6.0f}\n",
            scene, load.Total, load.Stall, m.Logic, m.Frame, m.FrameP99, m.Layer, m.Frame / m.Layer, m.Draws,
            m.Triangles, m.Nodes, m.ResidentMegabytes);
    }
}

}  // namespace fw::benchmark
