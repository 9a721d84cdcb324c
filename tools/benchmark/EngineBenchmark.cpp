/*
 * Times the bare engine under a growing load, then a save of the preferences. The nodes stay from
 * one row of the table to the next, so each round adds just what is missing to the next goal.
 */
#include <fmt/core.h>

#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "tools/benchmark/Benchmarks.h"
#include "tools/playtest/Stopwatch.h"

namespace fw::benchmark {
namespace {

constexpr int kSamples = 300;
// One node in five also gets an endless tween: 5000 nodes come with 1000 tweens.
constexpr int kNodesPerTween = 5;

class Drifter : public Component {
    void Update() override { Node()->SetLocalPosition(Node()->LocalPosition() + kUp * Time::Delta()); }
};

// Runs the work 300 times and takes the median, so that a few slow runs do not distort the result.
template <class Work>
double MedianTime(const Work& work) {
    std::vector<double> times;
    for (int i = 0; i < kSamples; ++i) times.push_back(playtest::Milliseconds(work));
    return playtest::Median(times);
}

}  // namespace

void MeasureEngine(const EngineOptions& options) {
    Engine engine(options);
    fmt::print("{:>14} {:>8} {:>10} {:>12}\n", "updating nodes", "tweens", "frame ms", "ns per node");
    int nodes = 0;
    for (const int goal : {5'000, 10'000, 25'000, 50'000}) {
        for (; nodes < goal; ++nodes) {
            SceneNode* node = SceneNode::Create();
            node->Add<Drifter>();
            if (nodes % kNodesPerTween == 0)
                Tweens::Scale(node, Vector3(2), 1).SetLoops(kForever, LoopMode::YoYo);
        }
        const double frame = MedianTime([&] { engine.Step(); });
        // Milliseconds become nanoseconds per node: 2 ms for 5000 nodes make 400.
        fmt::print("{:>14} {:>8} {:>10.3f} {:>12.1f}\n", nodes, Tweens::ActiveCount(), frame,
                   frame * 1e6 / nodes);
    }

    const double save = MedianTime([] {
        // Changes the value before every save, so that there is something new to write.
        Preferences::SetInt("counter", Preferences::GetInt("counter") + 1);
        Preferences::Save();
    });
    fmt::print("\nsave of one value: {:.3f} ms\n", save);
}

}  // namespace fw::benchmark
