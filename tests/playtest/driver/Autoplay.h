#pragma once

#include <iosfwd>

namespace playtest {

class Playtest;

/// A sensible player. It looks at the game's state to decide, but acts only through touches.
class Autoplay {
 public:
  /// A line for each battle goes to `output`.
  Autoplay(Playtest& game, std::ostream& output) : game(game), output(output) {}

  /// Plays for that long, and on to the end of the battle that is then running.
  void Run(float seconds);

 private:
  bool AnswerDialogs();
  void Fight();
  void BuyUnit();

  Playtest& game;
  std::ostream& output;
  int boughtCount = 0;
};

}  // namespace playtest
