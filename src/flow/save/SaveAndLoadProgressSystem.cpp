/*
 * Moves progress between the running game and SaveData. Init restores narrative, timers and quests
 * from the save; from then on, Run answers save requests by copying the state of the services and
 * the ECS world into SaveData and handing it to SaveDataService. Many values exist in two forms, a
 * lookup container for play and a plain list for the file, and the Load and Store helpers convert
 * between them. Each Store helper rebuilds its lists from nothing, so saving repeatedly does not
 * pile up entries.
 */
#include "flow/save/SaveAndLoadProgressSystem.h"

#include <array>

#include "core/timers/Timer.h"
#include "core/utilities/Collections.h"
#include "economy/boosters/Boosters.h"
#include "economy/cards/CardsService.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/coins/BattleReward.h"
#include "economy/offers/Offers.h"
#include "flow/save/SaveDataService.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

/// These belong to one battle.
constexpr std::array IgnoreResources{ResourceType::GoldCollected, ResourceType::Food};

void LoadNarrative(NarrativeProgress& narrative) {
  // The set is what play uses; the list exists for the file. An id listed twice ends up in the set
  // once.
  for (SequenceId id : narrative.CompletedSequencesIdsList) narrative.CompletedSequencesIds.insert(id);
}

void StoreNarrative(NarrativeProgress& narrative) {
  const auto& completed = narrative.CompletedSequencesIds;
  narrative.CompletedSequencesIdsList.assign(completed.begin(), completed.end());
}

void LoadQuests(QuestsProgress& quests) {
  // Cleared first, so entries from an earlier world do not mix with the saved ones.
  quests.ProgressDataSet.Clear();
  for (const auto& [id, current, total] : quests.ProgressSaveData) {
    quests.ProgressDataSet.Add(id, {current, total});
  }
}

void StoreQuests(QuestsProgress& quests) {
  quests.ProgressSaveData.clear();
  for (const auto& [id, progress] : quests.ProgressDataSet) {
    quests.ProgressSaveData.push_back({id, progress.CurrentCount, progress.TotalCount});
  }
}

void StoreCardsAndChests(SaveData& save) {
  save.PassiveCardsProgress.clear();
  for (const auto& [type, progress] : Shared<CardsService>::Get().PassiveCardsProgress) {
    // Only the progress is stored, without its map key.
    save.PassiveCardsProgress.push_back(progress);
  }

  const ChestRewardsService& chests = Shared<ChestRewardsService>::Get();
  save.RewardChests = chests.RewardChestSaveContents();
  save.PreparedClaimRewards = chests.PreparedClaimRewardsSaveContents();
}

// Flattens the runtime maps into lists of records. A new field in one of these records has to be
// added here as well, or it will not reach the file.
void StoreRuntimeData(const RuntimeData& runtimeData, SaveData& save) {
  save.Resources.clear();
  for (const auto& [type, count] : runtimeData.Resources) {
    if (!Contains(IgnoreResources, type)) save.Resources.push_back({type, count});
  }

  save.Keys.clear();
  for (const auto& [type, keys] : runtimeData.Keys) {
    save.Keys.push_back({type, keys.FreeKeys, keys.AdsKeys, keys.AdditionalKeys});
  }

  save.Upgrades.clear();
  for (const auto& [type, level] : runtimeData.UpgradeLevels) save.Upgrades.push_back({type, level});

  save.LastOpenedDungeonsDifficulties.clear();
  for (const auto& [type, difficulty] : runtimeData.LastOpenedDungeonsDifficulties) {
    save.LastOpenedDungeonsDifficulties.push_back({type, difficulty});
  }
}

}  // namespace

void SaveAndLoadProgressSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  // Makes the running system reachable from outside the world; Destroy clears the pointer so that
  // it does not outlive the system.
  Shared<SaveAndLoadProgressSystem>::Set(this);

  SaveData& save = Shared<SaveData>::Get();
  LoadNarrative(save.NarrativeProgress);
  // Works on timer entities that already exist, so they have to be created before this Init runs.
  LoadTimers(save);
  LoadQuests(save.QuestsProgress);
}

void SaveAndLoadProgressSystem::Run(EcsSystems&) {
  // However many requests are waiting, they lead to one save.
  if (TakeRequests(*saveProgressRequestsFilter)) SaveProgress();
}

void SaveAndLoadProgressSystem::Destroy(EcsSystems&) { Shared<SaveAndLoadProgressSystem>::Clear(); }

void SaveAndLoadProgressSystem::LoadTimers(const SaveData& save) const {
  for (const TimerSaveContent& saved : save.Timers) {
    for (int entity : *timersFilter) {
      // Saved timers are matched to entities by content id. A saved timer without an entity is
      // passed over, and an entity without a saved timer keeps its initial values.
      if (GetComponent<SaveContent>(entity).ContentId != saved.Id) continue;
      // A finished timer is marked twice, by this component and by the flag inside Timer, so both
      // are restored.
      if (saved.IsFinished) AddOrGetComponent<TimerFinished>(entity);
      GetComponent<Timer>(entity) = {saved.InitialTime, saved.TimeLeft, saved.IsEnabled, saved.IsFinished};
    }
  }
}

void SaveAndLoadProgressSystem::SaveProgress() const {
  const RuntimeData& runtimeData = Shared<RuntimeData>::Get();
  // While saving is unavailable the request is used up without effect; it is not kept for later.
  if (!runtimeData.IsSaveProgressAvailable) return;

  SaveData& save = Shared<SaveData>::Get();
  StoreNarrative(save.NarrativeProgress);
  StoreRuntimeData(runtimeData, save);
  StoreTimers(save);
  StoreActiveEffects(save);
  StoreCardsAndChests(save);
  StoreQuests(save.QuestsProgress);
  StoreBattleResult(save);
  // Comes last, after every Store step has brought SaveData up to date.
  Shared<SaveDataService>::Get().Save(save);
}

/// The gold of a battle that has ended is saved until it is credited, with the coins that are still flying.
void SaveAndLoadProgressSystem::StoreBattleResult(SaveData& save) const {
  if (!save.PendingBattleResult) return;
  // With 100 gold collected and two flying coins of 5 each, 110 is saved. Coins that carry another
  // resource are not counted.
  BigDouble gold = Shared<RuntimeData>::Get().GetResourceValue(ResourceType::GoldCollected);
  for (int coin : *coinsFilter) {
    const Price& reward = GetComponent<RewardResource>(coin).Reward;
    if (reward.ResourceType == ResourceType::GoldCollected) gold += reward.Amount;
  }
  // Assigned, not added, so saving again during the same flight does not count gold twice.
  save.PendingBattleResult->GoldCollected = gold;
}

// Both kinds of effect share one list, so each entry carries its type next to the time left.
void SaveAndLoadProgressSystem::StoreActiveEffects(SaveData& save) const {
  save.ActiveEffects.clear();
  for (int entity : *x2ProfitsFilter) {
    save.ActiveEffects.push_back({ActiveEffectType::X2Profit, GetComponent<X2Profit>(entity).TimeLeft});
  }
  for (int entity : *timeSpeedEffectsFilter) {
    save.ActiveEffects.push_back(
        {ActiveEffectType::TimeSpeed, GetComponent<TimeSpeedEffect>(entity).TimeLeft});
  }
}

// Writes the fields in the order in which LoadTimers reads them back, with the content id as the
// link to the entity.
void SaveAndLoadProgressSystem::StoreTimers(SaveData& save) const {
  save.Timers.clear();
  for (int entity : *timersFilter) {
    const Timer& timer = GetComponent<Timer>(entity);
    save.Timers.push_back({GetComponent<SaveContent>(entity).ContentId, timer.InitialTime, timer.TimeLeft,
                           timer.IsEnabled, timer.IsFinished});
  }
}

}  // namespace game
