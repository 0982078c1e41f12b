#pragma once

#include <iosfwd>
#include <string_view>

#include "engine/base/json.h"

// The line protocol of docs/playtest.md.
namespace playtest {

class Driver;

/// Carries out one command. The answer has "ok" and, when that is false, "error".
engine::Json Execute(Driver& driver, std::string_view line);

/// Answers each line of `in` on `out`, then quits the game. Returns whether every command succeeded and no error was
/// logged.
bool RunShell(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace playtest
