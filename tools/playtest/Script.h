#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw::playtest {

/// The script cannot be read.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line of the script did not hold.
struct Failure : std::runtime_error {
    Failure(const std::string& expected, const std::string& found)
        : std::runtime_error("expected " + expected + ", found " + found) {}
};

struct Line {
    int Number = 0;
    std::string Text;
    std::vector<std::string> Words;
};

/// The lines that hold a command, split into words. Throws ScriptError.
std::vector<Line> ReadScript(std::istream& input);

}  // namespace fw::playtest
