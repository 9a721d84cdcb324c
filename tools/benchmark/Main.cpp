// Prints what things cost on this machine. Nothing here passes or fails.

#include <map>

#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "tools/benchmark/Benchmarks.h"

int main(int argc, char** argv) {
    using namespace fw;

    const std::map<std::string, void (*)(const EngineOptions&)> benchmarks{
        {"engine", benchmark::MeasureEngine},
        {"scenes", benchmark::MeasureScenes},
        {"town", benchmark::MeasureTown},
    };
    // Without a name the scenes are measured. Too many arguments would also end up with that
    // default, so they are caught separately below.
    const auto chosen = benchmarks.find(argc == 2 ? argv[1] : "scenes");
    if (argc > 2 || chosen == benchmarks.end()) {
        fmt::print(stderr, "usage: benchmark [NAME], where NAME is one of:");
        for (const auto& [name, run] : benchmarks) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return 2;
    }

    Log::SetPrintedLevel(Log::Level::Warning);
    // Gives the engine an empty data folder, so that no earlier progress affects the numbers. It
    // has to outlive the benchmark that writes to it.
    const TemporaryFolder folder;
    chosen->second({.DataFolder = folder.Path(), .Language = "English"});
    return 0;
}
