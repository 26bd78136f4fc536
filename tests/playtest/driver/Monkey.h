#pragma once

namespace playtest {

class Playtest;

/// Touches the screen at random, several times a second. Fails when for a long time nothing can be pressed.
void RunMonkey(Playtest& game, float seconds);

}  // namespace playtest
