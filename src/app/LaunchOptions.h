/*
 * Ties the shared options to an EngineOptions by reference: CLI11 fills it in while it parses, so
 * it has to outlive the parse, and a bad value ends the parse with an exception.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/platform/Strings.h"

namespace fw {

/// Adds --size, --lang and --data-dir, which the game and its tools share.
inline void AddLaunchOptions(CLI::App& commandLine, EngineOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        constexpr int kLeast = 64;
        constexpr int kMost = 8192;
        const auto sides = Strings::Split(text, 'x');
        // A side that does not parse becomes 0 and then fails the test against kLeast. Both sides
        // are stored before the test, so the options are not fit for use after a throw.
        options.Width = Strings::Parse<int>(sides.front()).value_or(0);
        options.Height = Strings::Parse<int>(sides.back()).value_or(0);
        // The count of pieces matters too: "1280" splits into one piece that is both front and
        // back, and would otherwise pass as 1280 by 1280.
        if (sides.size() != 2 || std::min(options.Width, options.Height) < kLeast ||
            std::max(options.Width, options.Height) > kMost) {
            throw CLI::ValidationError("--size", "give it like 1280x720, each side from 64 to 8192");
        }
    };
    const auto setLanguage = [&options](const std::string& code) {
        // The IsMember check below runs before this callback, so a code other than "zh" can only
        // be "en".
        options.Language = code == "zh" ? "ChineseSimplified" : "English";
    };

    commandLine.add_option_function<std::string>("--size", setSize, "The size of the picture (1280x720)")
        ->type_name("WxH");
    commandLine.add_option_function<std::string>("--lang", setLanguage, "English or Chinese")
        ->check(CLI::IsMember({"en", "zh"}));
    commandLine.add_option("--data-dir", options.DataFolder, "The folder for saves and pictures")
        ->type_name("DIR");
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });
}

}  // namespace fw
