/*
 * Plays the game by itself in short turns. On each turn Run answers a dialog, fights the battle
 * that is running, or, at the base, does one errand and starts a battle when no errand is left.
 * Fight stays in its own loop until the battle ends, then adds a record to Battles. Those records
 * also steer the play, since ShouldFallBack compares the last defeat with the last win. Game time
 * passes in the waits between turns.
 */
#include "playtest/driver/Autoplay.h"

#include <fmt/ostream.h>

#include "core/IdleGameFormat.h"
#include "core/entities/Filter.h"
#include "core/spatial/Team.h"
#include "economy/coins/BattleReward.h"
#include "flow/state/BuyHelper.h"
#include "flow/state/RuntimeData.h"
#include "playtest/driver/Playtest.h"

namespace playtest {

using namespace game;

namespace {

constexpr float ReactionSeconds = 0.3f;
// Measured from the start of Run or the end of the last battle, whichever is later.
constexpr float StuckSeconds = 180;
/// Indices of the unit types: a shield of foot soldiers, shooters behind them, and now and then a heavy.
constexpr std::array BuyingOrder{0, 1, 0, 1, 2};

bool IsInBattle() {
  // Find is used because the data may not exist yet, which counts as not being in a battle.
  const RuntimeData* runtime = Shared<RuntimeData>::Find();
  return runtime && runtime->GameplayState == GameplayState::Battle;
}

}  // namespace

void Autoplay::Run(float seconds, const std::function<bool()>& isDone) {
  double lastBattleEnd = game.Elapsed();
  for (const double end = game.Elapsed() + seconds; game.Elapsed() < end; game.Wait(ReactionSeconds)) {
    // Stands before the dialogs, so that a dialog that keeps coming back also ends in failure
    // instead of using up the whole time.
    if (game.Elapsed() - lastBattleEnd > StuckSeconds) throw StepFailure("found no way into a battle");
    if (errands.AnswerDialogs()) continue;
    if (IsInBattle()) {
      Fight();
      lastBattleEnd = game.Elapsed();
    } else if (Errands::IsAtBase()) {
      // Asked only at the base with no dialog to answer, when the last battle is already recorded.
      if (isDone && isDone()) return;
      if (!errands.DoNext()) StartBattle();
    }
  }
}

void Autoplay::StartBattle() {
  errands.OpenTab("Battle");
  if (ShouldFallBack() && game.TryTap(Target::Object("PreviousEra"))) {
    // Allows one step back per battle: the next turn presses the start button instead of stepping
    // back again. Fight clears it.
    hasFallenBack = true;
  } else {
    game.TryTap(Target::Object("StartBattleButton"));
  }
}

/// After a defeat that paid poorly, the enemy before is worth another visit.
bool Autoplay::ShouldFallBack() const {
  // Dungeon defeats don't count, as there is no enemy before to go back to by this button.
  if (hasFallenBack || Battles.empty() || Battles.back().IsWon || Battles.back().IsInDungeon) return false;
  const BattleRecord& defeat = Battles.back();
  // Searches backwards, so it finds the latest win outside a dungeon.
  const auto win = std::find_if(Battles.rbegin(), Battles.rend(), [](const BattleRecord& battle) {
    return battle.IsWon && !battle.IsInDungeon;
  });
  // Compares gold per second, and only with a win from the current era. A defeat with 100 gold in
  // 50 s earns 2 a second; a win with 240 in 80 s earns 3, so stepping back pays.
  return win != Battles.rend() && win->PlayerEra == Shared<RuntimeData>::Get().PlayerEraId() &&
         defeat.Gold / defeat.Length < win->Gold / win->Length;
}

void Autoplay::Fight() {
  const auto& runtime = Shared<RuntimeData>::Get();
  // The exchange takes the purchases made since the last battle and sets the errands' count to 0
  // for the next one.
  BattleRecord battle{.Start = game.Elapsed(),
                      .IsInDungeon = runtime.GameMode == GameMode::DungeonUndeadGameplay,
                      .PlayerEra = runtime.PlayerEraId(),
                      .EnemyEra = runtime.EnemyEraId(),
                      .Purchases = std::exchange(errands.Purchases, 0)};
  for (orderIndex = 0; IsInBattle(); game.Wait(ReactionSeconds)) {
    if (!errands.AnswerDialogs()) BuyUnit();
  }
  battle.Length = game.Elapsed() - battle.Start;
  battle.IsWon = runtime.CurrentWonTeamId == TeamId::Player;
  // The gold is read only after the last RewardResource is gone. Length is taken before this wait,
  // so the wait doesn't add to it.
  game.WaitUntil([] { return Filter<RewardResource>()->IsEmpty(); });
  battle.Gold = runtime.GetResourceValue(ResourceType::GoldCollected);

  hasFallenBack = false;
  errands.AfterBattle(battle.IsInDungeon && !battle.IsWon);
  Report(Battles.emplace_back(battle));
}

void Autoplay::BuyUnit() {
  const std::vector<CurrentUnitData>& units = Shared<RuntimeData>::Get().CurrentUnits();
  const int type = BuyingOrder[orderIndex % BuyingOrder.size()];
  const bool isOnOffer = type < std::ssize(units) && !units[type].IsLocked;
  // Keeps its place in the order and saves up, rather than buying something cheaper.
  if (isOnOffer && !BuyHelper::IsEnoughResources(units[type].BuyPrice)) return;
  // A type not on offer is passed over, and a missed tap is tried again next turn. Button names
  // count from 1, so type 0 is BuyType1.
  if (!isOnOffer || game.TryTap(Target::Object(fmt::format("BuyType{}", type + 1)))) ++orderIndex;
}

void Autoplay::Report(const BattleRecord& battle) const {
  const std::string enemy =
      battle.IsInDungeon ? fmt::format("dungeon {}", Shared<RuntimeData>::Get().CurrentDungeonDifficulty())
                         : ToString(battle.EnemyEra);
  fmt::print(output, "{:.1f} min: {} bought {}, {} against {} in {:.0f} s for {} gold\n", battle.Start / 60,
             battle.PlayerEra, battle.Purchases, battle.IsWon ? "won" : "lost", enemy, battle.Length,
             ToIdleGameFormat(battle.Gold));
  // Lets each line be seen while a long run is still going.
  output.flush();
}

}  // namespace playtest
