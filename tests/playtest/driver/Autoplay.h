#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "engine/base/BigDouble.h"
#include "playtest/driver/Errands.h"

namespace game {
enum class EraId;
}

namespace playtest {

struct BattleRecord {
  /// In seconds of the playtest.
  double Start = 0;
  double Length = 0;
  bool IsInDungeon = false;
  game::EraId PlayerEra{};
  game::EraId EnemyEra{};
  bool IsWon = false;
  engine::BigDouble Gold;
  /// The upgrades and units bought since the battle before.
  int Purchases = 0;
};

/// A sensible player who asks for no rewarded ad. It looks at the game's state to decide, but acts only
/// through touches.
class Autoplay {
 public:
  /// A line for each battle goes to `output`.
  Autoplay(Playtest& game, std::ostream& output) : game(game), output(output), errands(game) {}

  /// Plays for that long or until `isDone`, and on to the end of the battle that is then running. Fails when
  /// it finds no way into a battle.
  void Run(float seconds, const std::function<bool()>& isDone = {});

  std::vector<BattleRecord> Battles;

 private:
  void Fight();
  void BuyUnit();
  void Report(const BattleRecord& battle) const;
  void StartBattle();
  bool ShouldFallBack() const;

  Playtest& game;
  std::ostream& output;
  Errands errands;
  int orderIndex = 0;
  bool hasFallenBack = false;
};

}  // namespace playtest
