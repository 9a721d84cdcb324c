#pragma once

#include <optional>
#include <span>

#include "engine/input/Input.h"
#include "tools/playtest/Script.h"

namespace fw::playtest {

/// Reads the words of a line one after the other. Whatever does not fit throws ScriptError.
class Arguments {
public:
    explicit Arguments(const Line& line) : mLine(line) {}

    bool HasMore() const { return mNext < mLine.Words.size(); }
    std::string Word();
    std::string OneOf(std::initializer_list<std::string_view> choices);
    int Integer();
    float Number();
    float Seconds();
    /// A node path, or a well-formed "@X,Y".
    std::string Target();
    Key KeyName();

    [[noreturn]] void Refuse(const std::string& reason) const;

private:
    const Line& mLine;
    std::size_t mNext = 0;
};

}  // namespace fw::playtest
