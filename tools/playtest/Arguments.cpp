/*
 * Turns the words of one script line into checked values while the line is compiled, before the
 * game starts. Each reader takes its word through Word, which moves a shared cursor forward, so
 * callers must ask in the order the words are written. A word that is missing or does not fit ends
 * in Refuse, which throws a ScriptError naming the line.
 */
#include "tools/playtest/Arguments.h"

#include <fmt/format.h>

#include <map>

#include "engine/platform/Strings.h"
#include "tools/playtest/Targets.h"

namespace fw::playtest {

void Arguments::Refuse(const std::string& reason) const {
    throw ScriptError(fmt::format("line {}: {}: {}", mLine.Number, mLine.Text, reason));
}

std::string Arguments::Word() {
    if (!HasMore()) Refuse("a word is missing");
    return mLine.Words[mNext++];
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    const std::string word = Word();
    if (std::ranges::count(choices, word) == 0)
        Refuse(fmt::format("{} is none of {}", word, fmt::join(choices, ", ")));
    return word;
}

int Arguments::Integer() {
    const std::string word = Word();
    const auto number = Strings::Parse<int>(word);
    if (!number) Refuse(word + " is no whole number");
    return *number;
}

float Arguments::Number() {
    const std::string word = Word();
    const auto number = Strings::Parse<float>(word);
    if (!number) Refuse(word + " is no number");
    return *number;
}

float Arguments::Seconds() {
    constexpr float kLongest = 1e6f;
    const float seconds = Number();
    // The negated range also refuses a NaN, for which both comparisons are false. The upper bound
    // limits the frame count that FramesIn later casts to int.
    if (!(seconds >= 0 && seconds <= kLongest)) Refuse("that is no length of time");
    return seconds;
}

std::string Arguments::Target() {
    const std::string word = Word();
    // Only the @ form can be checked now; whether a node path leads anywhere shows when the
    // command runs.
    if (word.starts_with('@') && !ParseFractions(word)) Refuse(word + " is not like @0.5,0.5");
    return word;
}

Key Arguments::KeyName() {
    static const std::map<std::string, Key> kNames{{"left", Key::Left},   {"right", Key::Right},
                                                   {"up", Key::Up},       {"down", Key::Down},
                                                   {"space", Key::Space}, {"escape", Key::Escape}};
    const std::string name = Strings::ToLower(Word());
    // Letters go to LetterKey in upper case: "q" gives 'q' - 'a' + 'A' = 'Q'.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return LetterKey(static_cast<char>(name[0] - 'a' + 'A'));
    if (!kNames.contains(name)) Refuse("there is no such key");
    return kNames.at(name);
}

}  // namespace fw::playtest
