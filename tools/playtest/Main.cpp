// Plays the real game from a script, without a window. See docs/PLAY_SCRIPTS.md.

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "app/LaunchOptions.h"
#include "content/Content.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Resources.h"
#include "tools/playtest/Commands.h"

namespace fw::playtest {
namespace {

// The exit codes: every line held and no asset was missing, or only help was asked for; the game
// failed to start or to do as the script says; the command line or the script could not be
// understood.
constexpr int kHeld = 0;
constexpr int kFailed = 1;
constexpr int kUnreadable = 2;

template <class... Args>
int Report(int exitCode, fmt::format_string<Args...> format, Args&&... args) {
    // Output printed so far goes out first, so it comes before the message when both streams share
    // a destination.
    std::fflush(stdout);
    fmt::print(stderr, "playtest: {}\n", fmt::format(format, std::forward<Args>(args)...));
    return exitCode;
}

std::vector<Line> ReadLines(const std::string& path) {
    // The script is read in full before its first line plays, from standard input too.
    if (path == "-") return ReadScript(std::cin);
    std::ifstream file(path);
    if (!file) throw ScriptError("cannot open " + path);
    return ReadScript(file);
}

int Play(const EngineOptions& options, const std::vector<Line>& lines) {
    // All lines are compiled before the engine exists, so a mistake in the last line is reported
    // at once and not after minutes of play.
    std::vector<Command> commands;
    for (const Line& line : lines) commands.push_back(Compile(line));

    content::RegisterAll();
    Driver driver(options);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            // Save lines at the top run before the boot scene loads, so the game starts with those
            // preferences in place. The first other line boots it, and a failure while booting is
            // reported against that line.
            if (lines[i].Words.front() != "save") driver.Boot();
            commands[i](driver);
        } catch (const Failure& failure) {
            return Report(kFailed, "line {}: {}: {}", lines[i].Number, lines[i].Text, failure.what());
        }
    }
    // Looked at only after every line held, so a failed line is reported first.
    if (!Resources::Missing().empty())
        return Report(kFailed, "missing assets: {}", fmt::join(Resources::Missing(), ", "));
    return kHeld;
}

}  // namespace
}  // namespace fw::playtest

int main(int argc, char** argv) {
    using namespace fw;
    using namespace fw::playtest;

    EngineOptions options{.Language = "English"};
    std::string script;
    bool verbose = false;

    CLI::App commandLine("Plays Fernwhistle from a script, without a window.", "playtest");
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("--seed", options.Seed, "The seed of all chance (1)");
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    commandLine.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the help or the error itself and returns 0 for help, which counts as
        // success here.
        return commandLine.exit(error) == 0 ? kHeld : kUnreadable;
    }
    Log::SetPrintedLevel(verbose ? Log::Level::Info : Log::Level::Warning);

    // Declared outside the try block so that it outlives the Driver inside Play, which works in
    // this folder. It stays empty when a data folder was given.
    std::optional<TemporaryFolder> folder;
    if (options.DataFolder.empty()) options.DataFolder = folder.emplace().Path();
    try {
        return Play(options, ReadLines(script));
    } catch (const ScriptError& error) {
        return Report(kUnreadable, "{}", error.what());
    } catch (const StartError& error) {
        return Report(kFailed, "{}", error.what());
    }
}
