/*
 * Changes the shared state of the running game on demand. Some cheats write straight into the
 * runtime or save data, others post a request or mark units with one, and the effect then waits
 * for whatever handles it. ForConsole pairs names with actions, and the hot keys call several of
 * the other functions directly.
 */
#include "devtools/console/Cheats.h"

#include "battle/damage/Damage.h"
#include "battle/units/Unit.h"
#include "core/entities/Filter.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/spatial/Team.h"
#include "economy/boosters/Boosters.h"
#include "economy/cards/CardsData.h"
#include "economy/cards/CardsService.h"
#include "economy/chests/Reward.h"
#include "economy/eras/EraRequests.h"
#include "economy/quests/BaseQuestData.h"
#include "flow/modes/GameController.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

RuntimeData& Runtime() { return Shared<RuntimeData>::Get(); }

// Gives null without an active quest and otherwise passes on what Find returns, so callers test
// the pointer before they write.
QuestProgressData* FindActiveQuestCount() {
  QuestsProgress& quests = Shared<SaveData>::Get().QuestsProgress;
  return quests.ActiveBaseQuestData ? quests.ProgressDataSet.Find(quests.ActiveBaseQuestData->Id) : nullptr;
}

void CompleteQuest() {
  if (QuestProgressData* count = FindActiveQuestCount()) count->CurrentCount = count->TotalCount;
}

void Add30MinTimeSpeedBooster() {
  // Half an hour is added as 1800 seconds. Only effects that exist are extended; with none
  // running, nothing happens.
  for (int effect : *Filter<TimeSpeedEffect>()) GetComponent<TimeSpeedEffect>(effect).TimeLeft += 30 * 60;
}

void ResetTimeSpeed() {
  Runtime().TimeSpeedMultiplier = 1;
  // Boosters live as entities of their own, apart from the multiplier, so a full reset has to
  // clear both.
  RemoveAllEntities(*Filter<TimeSpeedEffect>());
}

void DestroyUnits(TeamId team) {
  for (int unit : *Filter<Unit>()) {
    // The cheat may run again before the request is handled: a unit that already carries one is
    // not given another.
    if (TeamHelper::IsInTeam(unit, team)) AddOrGetComponent<DestroyRequest>(unit);
  }
}

// The count is for each card type and not a total: with 12 passive cards, a count of 10 asks for
// twelve rewards of 10.
void AddCards(int count) {
  auto& cards = Shared<CardsService>::Get();
  for (const PassiveCardData& card : Shared<CardsData>::Get().PassiveCards()) {
    cards.AddCardReward(cards.GetCardReward(card.PassiveCardType, count));
  }
}

bool IsDungeonChosen() {
  // A type alone is not enough. While the difficulty is still Empty, the steps up and down stay
  // without effect.
  return Runtime().CurrentDungeonType != DungeonType::None &&
         Runtime().CurrentDungeonDifficulty() != DungeonDifficulty::Empty;
}

}  // namespace

std::vector<Cheat> Cheats::ForConsole() {
  // The actions capture nothing and look up the shared objects when they run, so a button acts on
  // the state at the time of the click, not at the time the list was built.
  return {
      {"Add100Gold", [] { AddResource(ResourceType::Gold, 100); }},
      {"Add1KGold", [] { AddResource(ResourceType::Gold, 1e3); }},
      {"Add1MGold", [] { AddResource(ResourceType::Gold, 1e6); }},
      {"Add1BGold", [] { AddResource(ResourceType::Gold, 1e9); }},
      {"Add10Energy", [] { AddResource(ResourceType::Food, 10); }},
      {"Add100Energy", [] { AddResource(ResourceType::Food, 100); }},
      {"Add100Gem", [] { AddResource(ResourceType::Gem, 100); }},
      {"Add10ZombieKeys", [] { Runtime().Keys[KeyType::UndeadKey].AdditionalKeys += 10; }},
      {"RefreshEnergyBooster", [] { Shared<SaveData>::Get().FirstTimeGetEnergyBoosterUtc = DateTime(); }},
      {"Add30MinTimeSpeedBooster", Add30MinTimeSpeedBooster},
      {"ResetTimeSpeed", ResetTimeSpeed},
      {"SetX2TimeSpeed", [] { Runtime().TimeSpeedMultiplier = 2; }},
      {"SetX3TimeSpeed", [] { Runtime().TimeSpeedMultiplier = 3; }},
      {"DestroyPlayerUnits", [] { DestroyUnits(TeamId::Player); }},
      {"DestroyEnemyUnits", [] { DestroyUnits(TeamId::Enemy); }},
      {"GoToNextEra", [] { Post(GoToNextEraRequest{TeamId::Player}); }},
      {"GoToPreviousEra", [] { Post(GoToPreviousEraRequest{TeamId::Player}); }},
      {"GoToNextEraEnemy", [] { Post(GoToNextEraRequest{TeamId::Enemy}); }},
      {"GoToPreviousEraEnemy", [] { Post(GoToPreviousEraRequest{TeamId::Enemy}); }},
      {"CompleteQuest", CompleteQuest},
      {"ResetQuests", [] { Post(ResetDailyQuestRequest{}); }},
      {"Add1Cards", [] { AddCards(1); }},
      {"Add10Cards", [] { AddCards(10); }},
      {"Add100Cards", [] { AddCards(100); }},
      {"Add10Win", [] { AddWin(10); }},
      {"IncrementDungeonDifficulty", IncrementDungeonDifficulty},
      {"DecreaseDungeonDifficulty", DecreaseDungeonDifficulty},
  };
}

void Cheats::AddResource(ResourceType type, double amount) { Runtime().IncrementResourceValue(type, amount); }

void Cheats::Add100Tickets() { AddResource(ResourceType::Ticket, 100); }

void Cheats::AddWin(int count) { Shared<SaveData>::Get().ProfitableBattleCount += count; }

void Cheats::KillUnits(TeamId team) {
  for (int unit : *Filter<Unit>()) {
    // Posts a separate request for each unit, which refers to it in packed form, where
    // DestroyUnits marks the unit itself.
    if (TeamHelper::IsInTeam(unit, team)) Post(InstantKillRequest{Pack(unit)});
  }
}

void Cheats::SetQuestCount(double count) {
  // The count is not limited to the quest's total: 1e7 is stored as it is, even for a quest of 20.
  if (QuestProgressData* active = FindActiveQuestCount()) active->CurrentCount = count;
}

void Cheats::IncrementDungeonDifficulty() {
  if (IsDungeonChosen()) Runtime().IncrementCurrentDungeonDifficultyFightNumber(true);
}

void Cheats::DecreaseDungeonDifficulty() {
  if (IsDungeonChosen()) Runtime().DecrementCurrentDungeonDifficultyFightNumber();
}

void Cheats::EnterFirstDungeon() {
  Runtime().CurrentDungeonType = DungeonType::Undead;
  Runtime().SetCurrentDungeonDifficulty(DungeonDifficulty::First);
  // The mode changes last, so that the dungeon and its difficulty are already chosen when the new
  // mode starts.
  Shared<GameController>::Get().ChangeGameMode(GameMode::DungeonUndeadGameplay, TransitionMode::WithFade);
}

}  // namespace game
