#pragma once

#include <functional>

#include "tools/playtest/Arguments.h"
#include "tools/playtest/Driver.h"

namespace fw::playtest {

/// A line that is ready to play. Throws Failure when it does not hold.
using Command = std::function<void(Driver&)>;

/// Throws ScriptError.
Command Compile(const Line& line);

/// What follows the word "expect".
Command CompileExpectation(Arguments& arguments);

}  // namespace fw::playtest
