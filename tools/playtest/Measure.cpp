/*
 * Times the running game and sums it up as one line of JSON. Measure steps the Driver and draws
 * each frame, timing logic and drawing apart, and between frames times a fixed yardstick drawing
 * to compare against. Medians and a percentile are taken after the last frame.
 */
#include "tools/playtest/Measure.h"

#include <unistd.h>

#include <fstream>

#include "engine/render/Graphics.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Stopwatch.h"

namespace fw::playtest {
namespace {

/// The yardstick is timed between the frames, so that a busy machine slows both alike.
constexpr int kFramesPerYardstick = 4;

double Finished(void (*draw)()) {
    return Milliseconds([&] {
        draw();
        // Part of the timed work, so that the time covers the drawing itself and not just handing
        // it over.
        Graphics::Finish();
    });
}

}  // namespace

double ResidentMegabytes() {
    double pages = 0;
    // The second number in statm is the resident size in pages; it overwrites the first, the total
    // size. With pages of 4096 bytes, 25600 of them give 100. Where the file cannot be read the
    // result is 0.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

Measurement Measure(Driver& driver, float seconds) {
    // The first picture compiles shaders and uploads meshes; that belongs to loading.
    Finished(Graphics::DrawYardstick);
    Finished(Graphics::DrawFrame);

    Measurement result;
    std::vector<double> logic, frames, layers;
    // At least one frame runs, and frame 0 times the yardstick, so no list is empty below. Ten
    // frames time it at 0, 4 and 8.
    for (int frame = 0; frame < std::max(FramesIn(seconds), 1); ++frame) {
        if (frame % kFramesPerYardstick == 0) layers.push_back(Finished(Graphics::DrawYardstick));
        logic.push_back(Milliseconds([&] { driver.Step(); }));
        // Logic plus drawing of the same frame; the yardstick's time is left out.
        frames.push_back(logic.back() + Finished(Graphics::DrawFrame));
        // Read right after DrawFrame, before the next yardstick is drawn.
        result.Draws = std::max(result.Draws, Graphics::LastFrameCounts().Draws);
        result.Triangles = std::max(result.Triangles, Graphics::LastFrameCounts().Triangles);
    }
    result.Scene = Scenes::Current();
    result.Logic = Median(logic);
    result.Frame = Median(frames);
    result.FrameP99 = Percentile(frames, 0.99);
    result.Layer = Median(layers);
    result.Nodes = SceneNode::Count();
    result.ResidentMegabytes = playtest::ResidentMegabytes();
    return result;
}

std::string Measurement::ToJson() const {
    // Doubled braces print as single ones in fmt.
    return fmt::format(
        R"({{"scene": "{}", "logic_ms": {:.3f}, "frame_ms": {:.2f}, "frame_p99_ms": {:.2f}, "layer_ms": {:.2f}, )"
        R"("draws": {}, "triangles": {}, "nodes": {}, "rss_mb": {:.1f}}})",
        Scene, Logic, Frame, FrameP99, Layer, Draws, Triangles, Nodes, ResidentMegabytes);
}

}  // namespace fw::playtest
