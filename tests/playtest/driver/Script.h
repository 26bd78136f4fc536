#pragma once

#include <iosfwd>

namespace playtest {

class Playtest;

/// Plays a script line by line; docs/testing.md lists the commands. What they print goes to `output`. A step
/// that fails, or an exception from the game, throws a `StepFailure` that names the line.
void RunScript(Playtest& game, std::istream& script, std::ostream& output);

}  // namespace playtest
