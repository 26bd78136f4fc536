#include "playtest/driver/Autoplay.h"

#include <fmt/ostream.h>

#include "core/spatial/Team.h"
#include "flow/state/BuyHelper.h"
#include "flow/state/RuntimeData.h"
#include "playtest/driver/Playtest.h"

namespace playtest {

using namespace game;

namespace {

constexpr float ReactionSeconds = 0.25f;

const RuntimeData& Runtime() { return Shared<RuntimeData>::Get(); }

bool IsInBattle() { return Shared<RuntimeData>::Has() && Runtime().GameplayState == GameplayState::Battle; }

}  // namespace

void Autoplay::Run(float seconds) {
  for (const double end = game.Elapsed() + seconds; game.Elapsed() < end; game.Wait(ReactionSeconds)) {
    if (AnswerDialogs()) continue;
    if (IsInBattle()) {
      Fight();
    } else {
      game.TryTap(Target::Object("StartBattleButton"));
    }
  }
}

bool Autoplay::AnswerDialogs() {
  for (const char* name : {"AcceptTerms", "GiveConsent", "CloseAd", "NoThanks", "TapToContinue"}) {
    if (game.TryTap(Target::Object(name))) return true;
  }
  return false;
}

void Autoplay::Fight() {
  const double start = game.Elapsed();
  for (; IsInBattle(); game.Wait(ReactionSeconds)) {
    if (!AnswerDialogs()) BuyUnit();
  }
  fmt::print(output, "{:.1f} min: {} against {}: {} in {:.0f} s\n", game.Elapsed() / 60,
             Runtime().PlayerEraId(), Runtime().EnemyEraId(),
             Runtime().CurrentWonTeamId == TeamId::Player ? "won" : "lost", game.Elapsed() - start);
}

/// Takes the unlocked types in turn.
void Autoplay::BuyUnit() {
  const std::vector<CurrentUnitData>& units = Runtime().CurrentUnits();
  const int index = boughtCount % std::ssize(units);
  if (units[index].IsLocked || (BuyHelper::IsEnoughResources(units[index].BuyPrice) &&
                                game.TryTap(Target::Object(fmt::format("BuyType{}", index + 1))))) {
    ++boughtCount;
  }
}

}  // namespace playtest
