#pragma once

#include <optional>
#include <set>
#include <string>

namespace game {
enum class EraId;
}

namespace playtest {

class Playtest;

/// What a sensible player does between battles.
class Errands {
 public:
  explicit Errands(Playtest& game) : game(game) {}

  /// The main mode is between two battles, and takes input.
  static bool IsAtBase();

  /// Presses whatever stands in the way or asks to be pressed. False when nothing does.
  bool AnswerDialogs();

  /// Makes the next useful move at the base. False when it is time for a battle.
  bool DoNext();
  void AfterBattle(bool wasBeatenInDungeon);

  /// `name` is that of the tab's button, without "Tab".
  bool OpenTab(const std::string& name);

  /// The upgrades and units bought.
  int Purchases = 0;

 private:
  bool VisitBank();
  bool UpgradeCard();
  bool Evolve();
  bool Shop();
  bool EnterDungeon();

  /// A tab that lets the player down is left alone until after the next battle.
  bool Press(const std::string& tab, const std::string& button);

  Playtest& game;
  std::set<std::string> shunnedTabs;
  /// A lost fight is tried again only after evolving, when there may be better cards.
  std::optional<game::EraId> eraOfDungeonDefeat;
};

}  // namespace playtest
