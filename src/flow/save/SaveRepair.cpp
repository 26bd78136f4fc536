/*
 * Brings each part of a loaded save back within what the game's data tables allow, changing it in
 * place and logging each change. The small helpers replace, clamp or drop values, and the
 * `Repair...` functions apply them to one area each. Eras come before stock, because the upgrade
 * tables are picked by the era indexes. Lists are cleared of unknown ids before their entries are
 * used to look anything up.
 */
#include "flow/save/SaveRepair.h"

#include <algorithm>
#include <cmath>

#include "battle/dungeon/DungeonsData.h"
#include "core/utilities/Collections.h"
#include "economy/DailyReset.h"
#include "economy/cards/CardsData.h"
#include "economy/chests/RewardsData.h"
#include "economy/upgrades/UpgradesData.h"
#include "flow/data/TimelinesData.h"
#include "flow/save/SaveData.h"
#include "flow/save/SaveJson.h"

namespace game {
namespace {

using SaveJson::ReportRepair;

/// More than anyone counts to, and far enough from overflow to go on counting.
constexpr int MaxCount = 1'000'000'000;

// Logs only a real change. NaN equals nothing, itself included, so it is always replaced.
template <class T>
void Replace(std::string_view field, T& value, T sound) {
  if (value == sound) return;
  ReportRepair(field, fmt::format("changed {} to {}", value, sound));
  value = sound;
}

/// What is not a finite number becomes `min`.
template <class T>
void Clamp(std::string_view field, T& value, std::type_identity_t<T> min = 0,
           std::type_identity_t<T> max = MaxCount) {
  // Finiteness is tested first because `std::clamp` would hand NaN back. The limits must not
  // cross, as its result is then undefined; callers that compute `max` have to keep it at `min` or
  // above. With limits 0 and 9, 50 becomes 9 and -3 becomes 0.
  Replace(field, value, std::isfinite(value) ? std::clamp(value, min, max) : min);
}

// The entries that stay keep their order, and one log line covers all that went.
template <class Entry, class Predicate>
void DropIf(std::string_view field, std::vector<Entry>& entries, Predicate isImpossible) {
  if (const auto count = std::erase_if(entries, isImpossible)) {
    ReportRepair(field, fmt::format("dropped {} of its entries", count));
  }
}

/// Drops the entries whose id is `None` or unknown, and of those that share an id all but the last.
template <class Entry, class Projection = std::identity>
void DropBadIds(std::string_view field, std::vector<Entry>& entries, Projection idOf = {}) {
  using Id = std::remove_cvref_t<std::invoke_result_t<Projection, Entry&>>;
  // Counts the entries of each id first, then counts down while dropping. For A, B, A the counts
  // are 2 and 1: the first A leaves 1 and is dropped, B and the last A leave 0 and stay. The
  // lambda captures by reference, so that copies of it made by the algorithm share the counts.
  OrderedMap<Id, int> remaining;
  for (const Entry& entry : entries) ++remaining.GetOrAdd(std::invoke(idOf, entry));
  DropIf(field, entries, [&](const Entry& entry) {
    const Id id = std::invoke(idOf, entry);
    return --remaining[id] > 0 || id == Id::None || !IsDefined(id);
  });
}

/// Whatever waits for such a date would never come again.
void DropIfFarAhead(std::string_view field, std::optional<DateTime>& date) {
  // About ten years. Local dates are compared with UTC here too, since a few hours do not matter
  // at that distance.
  constexpr double MaxDaysAhead = 3650;
  if (!date || *date <= UtcNow().AddDays(MaxDaysAhead)) return;
  ReportRepair(field, fmt::format("dropped {}", date->ToString()));
  date.reset();
}

// The booster count is bound to its window: 5 claims without a start become 0. `RepairTimes`
// repeats that, because it may itself remove the start.
void RepairCounters(SaveData& save) {
  Clamp("SessionCount", save.SessionCount);
  Clamp("RewardAdsCount", save.RewardAdsCount);
  Clamp("TotalPlayTime", save.TotalPlayTime);
  // Claims without a window would never be forgotten.
  Clamp("GetEnergyBoosterCount", save.GetEnergyBoosterCount, 0,
        save.FirstTimeGetEnergyBoosterUtc ? MaxCount : 0);
  Clamp("ProfitableBattleCount", save.ProfitableBattleCount);
  Clamp("BattleCountBeforeWin", save.BattleCountBeforeWin);
}

// The timeline index is mended first, since it selects the timeline whose eras limit the other
// two. In a timeline of 6 eras, an era index of 9 becomes 5.
void RepairEras(SaveData& save) {
  const TimelinesData& timelines = Shared<TimelinesData>::Get();
  Clamp("TimelineIndex", save.TimelineIndex, 0, timelines.TimelinesCount() - 1);
  const int lastEraIndex = static_cast<int>(timelines[save.TimelineIndex].ErasIds.size()) - 1;
  Clamp("PlayerEraIndex", save.PlayerEraIndex, 0, lastEraIndex);
  Clamp("EnemyEraIndex", save.EnemyEraIndex, 0, lastEraIndex);
  DropBadIds("UnlockedUnits", save.UnlockedUnits);
  DropBadIds("UnlockedEnemyEras", save.UnlockedEnemyEras);
  DropBadIds("WinEnemyEras", save.WinEnemyEras);
}

void RepairStock(SaveData& save) {
  DropBadIds("Resources", save.Resources, &ResourceSaveContent::ResourceType);
  DropIf("Resources", save.Resources, [](const ResourceSaveContent& resource) {
    return !resource.Count.IsFinite() || resource.Count < BigDouble::Zero;
  });

  DropBadIds("Keys", save.Keys, &KeySaveContent::Type);
  for (KeySaveContent& keys : save.Keys) {
    for (int* count : {&keys.FreeKeys, &keys.AdsKeys, &keys.AdditionalKeys}) {
      // A third each, so that the three together come to at most 999,999,999 and their sum fits an
      // `int`.
      Clamp("Keys", *count, 0, MaxCount / 3);
    }
  }

  // Only the gold is reset. The flags stay, so a win that is still owed is not lost with it.
  if (auto& result = save.PendingBattleResult;
      result && (!result->GoldCollected.IsFinite() || result->GoldCollected < BigDouble::Zero)) {
    ReportRepair("PendingBattleResult", "took its gold as none");
    result->GoldCollected = BigDouble::Zero;
  }

  // Neither index is checked here; `RepairEras` must have put both in range.
  const EraId era = Shared<TimelinesData>::Get()[save.TimelineIndex].ErasIds[save.PlayerEraIndex];
  DropBadIds("Upgrades", save.Upgrades, &UpgradeSaveContent::Type);
  for (UpgradeSaveContent& upgrade : save.Upgrades) {
    // The number of levels depends on the player's era as well as on the type. Levels count from
    // 0, so of 10 levels the last is 9.
    const int levelCount = Shared<UpgradesData>::Get().Get(era, upgrade.Type).TotalLevelsCount();
    Clamp("Upgrades", upgrade.Level, 0, levelCount - 1);
  }
}

void RepairTimes(SaveData& save) {
  DropIfFarAhead("LastSessionTimeUtc", save.LastSessionTimeUtc);
  DropIfFarAhead("NextKeysResetTimeLocal", save.NextKeysResetTimeLocal);
  DropIfFarAhead("NextResetTimeLocal", save.QuestsProgress.NextResetTimeLocal);
  DropIfFarAhead("FirstTimeGetEnergyBoosterUtc", save.FirstTimeGetEnergyBoosterUtc);
  // Nearer, the clock that set them may have come back since.
  BringBackFarReset("NextKeysResetTimeLocal", save.NextKeysResetTimeLocal);
  BringBackFarReset("NextResetTimeLocal", save.QuestsProgress.NextResetTimeLocal);
  BringBackFutureStart("FirstTimeGetEnergyBoosterUtc", save.FirstTimeGetEnergyBoosterUtc);
  // Only the end of a window clears its count.
  if (!save.FirstTimeGetEnergyBoosterUtc) Replace("GetEnergyBoosterCount", save.GetEnergyBoosterCount, 0);
  // `SaveJson` reads the texts "NaN" and "Infinity" as numbers, so such times do arrive here. A
  // timer with one is dropped whole, while an effect stays with its time set to 0.
  DropIf("Timers", save.Timers, [](const TimerSaveContent& timer) {
    return !std::isfinite(timer.InitialTime) || !std::isfinite(timer.TimeLeft);
  });
  DropBadIds("ActiveEffects", save.ActiveEffects, &ActiveEffectSaveContent::Type);
  for (ActiveEffectSaveContent& effect : save.ActiveEffects) Clamp("ActiveEffects", effect.TimeLeft);
}

// Works on the stored lists alone; the sets of completed ids in `NarrativeProgress` are not stored
// and not touched.
void RepairNarrative(SaveData& save) {
  DropBadIds("CompletedQuestsIdsList", save.NarrativeProgress.CompletedQuestsIdsList);
  DropBadIds("CompletedSequencesIdsList", save.NarrativeProgress.CompletedSequencesIdsList);
  DropBadIds("OpenedControlItems", save.OpenedControlItems);
  DropBadIds("FirstControlItemsOpen", save.FirstControlItemsOpen);
}

void RepairQuests(QuestsProgress& quests) {
  DropBadIds("GeneratedQuestsIds", quests.GeneratedQuestsIds);
  DropBadIds("ClaimedQuestsIds", quests.ClaimedQuestsIds);
  DropBadIds("CompletedQuestsIds", quests.CompletedQuestsIds);
  DropBadIds("ProgressSaveData", quests.ProgressSaveData, &QuestProgressSaveData::QuestId);
  // A quest without an entry is given a fresh goal.
  DropIf("ProgressSaveData", quests.ProgressSaveData, [](const QuestProgressSaveData& quest) {
    // Gold goals are exempt from the limit and may be any finite number from 0 up.
    const bool isOutOfReach = quest.QuestId != QuestId::CollectGold && quest.TotalCount > MaxCount;
    return !std::isfinite(quest.TotalCount) || quest.TotalCount < 0 || isOutOfReach;
  });
  for (QuestProgressSaveData& quest : quests.ProgressSaveData) {
    // The total can serve as the upper limit only because negative and non-finite ones were
    // dropped above. A count of 12 towards 10 becomes 10.
    Clamp("ProgressSaveData", quest.CurrentCount, 0, quest.TotalCount);
  }

  // The index may not pass a quest that is still unclaimed. With A, B, C generated and A claimed,
  // an index of 2 becomes 1, while 0 stays. When all are claimed, or none generated, the limit is
  // the size of the list, so the index may stand one past the last quest.
  const auto firstUnclaimed = std::ranges::find_if(
      quests.GeneratedQuestsIds, [&](QuestId id) { return !Contains(quests.ClaimedQuestsIds, id); });
  Clamp("CurrentQuestIndex", quests.CurrentQuestIndex, 0,
        static_cast<int>(firstUnclaimed - quests.GeneratedQuestsIds.begin()));
  Clamp("QuestsLeft", quests.QuestsLeft);
}

void RepairCards(SaveData& save) {
  DropBadIds("OpenedPassiveCards", save.OpenedPassiveCards);
  DropBadIds("PassiveCardsProgress", save.PassiveCardsProgress, &PassiveCardSaveContent::PassiveCardType);
  for (PassiveCardSaveContent& card : save.PassiveCardsProgress) {
    Clamp("PassiveCardsProgress", card.Level, 0, Shared<CardsData>::Get().CardsLevelCount() - 1);
    Clamp("PassiveCardsProgress", card.Count);
  }

  const SummonData& summon = Shared<RewardsData>::Get().SummonData();
  // The level comes first because it selects the points that limit the progress. Unlike a card's
  // level, it may equal the number of levels itself.
  Clamp("SummonLevel", save.SummonLevel, 0, summon.SummonLevels);
  Clamp("SummonProgress", save.SummonProgress, 0, summon.SummonPoints[save.SummonLevel]);
}

void RepairChests(SaveData& save) {
  // Several chests of one type are kept, each entry being a chest of its own; prepared rewards are
  // held to one entry per type.
  DropIf("RewardChests", save.RewardChests, [](const RewardChestSaveContent& chest) {
    return !Shared<RewardsData>::Get().GetRewardChestData(chest.RewardChestType);
  });
  DropBadIds("PreparedClaimRewards", save.PreparedClaimRewards, &PreparedRewardsSaveContent::ChestType);
  for (PreparedRewardsSaveContent& prepared : save.PreparedClaimRewards) {
    Clamp("PreparedClaimRewards", prepared.RewardIndex);
  }
}

void RepairDungeons(SaveData& save) {
  constexpr std::string_view Field = "LastOpenedDungeonsDifficulties";
  DropBadIds(Field, save.LastOpenedDungeonsDifficulties,
             &LastOpenedDungeonDifficultySaveContent::DungeonType);
  // The names bind to the members by their order in the struct, so reordering those would swap
  // them.
  for (auto& [type, step] : save.LastOpenedDungeonsDifficulties) {
    const DungeonDifficulty nearest = Shared<DungeonsData>::Get().DungeonSet[type]->NearestStep(step);
    // `std::exchange` stores the nearest step and returns the old one, so only a real change is
    // logged.
    if (std::exchange(step, nearest) != nearest) ReportRepair(Field, fmt::format("changed to {}", nearest));
  }
}

}  // namespace

// The shared timelines, upgrades, cards, rewards and dungeons must be available before this is
// called, since the limits come from them.
void RepairSaveData(SaveData& save) {
  RepairCounters(save);
  RepairEras(save);
  RepairStock(save);
  RepairTimes(save);
  RepairNarrative(save);
  RepairQuests(save.QuestsProgress);
  RepairCards(save);
  RepairChests(save);
  RepairDungeons(save);
}

}  // namespace game
