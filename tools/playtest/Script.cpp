/*
 * Turns a script into numbered commands that are already split into words; comments and blank
 * lines are gone by then, and input that cannot be read ends in a ScriptError.
 */
#include "tools/playtest/Script.h"

#include <fmt/core.h>

#include "engine/platform/Strings.h"

namespace fw::playtest {
namespace {

// Quotes keep blanks inside a word and are dropped themselves, so "A B"#2 is the single word A
// B#2, and a bare "" gives an empty word.
std::vector<std::string> SplitWords(const Line& line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char letter : line.Text) {
        const bool separates = !inQuotes && (letter == ' ' || letter == '\t');
        if (!separates && !inWord) words.emplace_back();
        inWord = !separates;
        if (letter == '"') {
            inQuotes = !inQuotes;
        } else if (inWord) {
            words.back() += letter;
        }
    }
    if (inQuotes)
        throw ScriptError(fmt::format("line {}: {}: a quote is not closed", line.Number, line.Text));
    return words;
}

}  // namespace

std::vector<Line> ReadScript(std::istream& input) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        // Skipped lines count too, so that Number matches the file.
        Line line{++number, std::string(Strings::Trim(text))};
        if (line.Text.empty() || line.Text.starts_with('#')) continue;
        line.Words = SplitWords(line);
        lines.push_back(std::move(line));
    }
    if (input.bad()) throw ScriptError("the script cannot be read");
    return lines;
}

}  // namespace fw::playtest
