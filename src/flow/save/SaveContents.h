#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/base/BigDouble.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "flow/data/ActiveEffectType.h"
#include "flow/data/CardTypes.h"
#include "flow/data/DungeonDifficulty.h"
#include "flow/data/KeyType.h"
#include "flow/data/QuestId.h"
#include "flow/data/ResourceType.h"
#include "flow/data/RewardType.h"
#include "flow/data/SequenceId.h"
#include "flow/data/UpgradeType.h"

/// The records inside `SaveData`. The stored fields, with their names and order, are the file's format.
namespace game {

class BaseQuestData;
class NarrativeSequence;

struct ResourceSaveContent {
  game::ResourceType ResourceType{};
  BigDouble Count;
  STORED_FIELDS(ResourceType, Count)
};

struct KeySaveContent {
  KeyType Type{};
  int FreeKeys = 0;
  int AdsKeys = 0;
  int AdditionalKeys = 0;
  STORED_FIELDS(Type, FreeKeys, AdsKeys, AdditionalKeys)
};

struct UpgradeSaveContent {
  UpgradeType Type{};
  int Level = 0;
  STORED_FIELDS(Type, Level)
};

struct TimerSaveContent {
  int Id = 0;
  float InitialTime = 0;
  float TimeLeft = 0;
  bool IsEnabled = false;
  bool IsFinished = false;
  STORED_FIELDS(Id, InitialTime, TimeLeft, IsEnabled, IsFinished)
};

struct ActiveEffectSaveContent {
  ActiveEffectType Type{};
  float TimeLeft = 0;
  STORED_FIELDS(Type, TimeLeft)
};

struct RewardChestSaveContent {
  RewardType RewardChestType{};
  STORED_FIELDS(RewardChestType)
};

struct PreparedRewardsSaveContent {
  RewardType ChestType{};
  int RewardIndex = 0;
  STORED_FIELDS(ChestType, RewardIndex)
};

struct CardSaveContent {
  game::CardType CardType{};
  int Level = 0;
  int Count = 0;
};

struct PassiveCardSaveContent : CardSaveContent {
  game::PassiveCardType PassiveCardType{};
  STORED_FIELDS(PassiveCardType, CardType, Level, Count)
};

struct LastOpenedDungeonDifficultySaveContent {
  game::DungeonType DungeonType{};
  DungeonDifficulty Difficulty;
  STORED_FIELDS(DungeonType, Difficulty)
};

/// A battle whose base has fallen and whose outcome is not yet wholly applied: what is still owed of it.
struct BattleResultSaveContent {
  /// The battle's gold, with the coins still on their way to the counter; not yet credited.
  BigDouble GoldCollected;
  /// Won, and the enemy's era has not yet advanced for it.
  bool IsPlayerWon = false;
  /// `BattleCountBeforeWin` already holds the battle.
  bool IsCounted = false;
  STORED_FIELDS(GoldCollected, IsPlayerWon, IsCounted)
};

struct DungeonDifficultySaveContent {
  game::DungeonType DungeonType{};
  DungeonDifficulty CurrentDungeonDifficulty;
  STORED_FIELDS(DungeonType, CurrentDungeonDifficulty)
};

struct NarrativeProgress {
  std::vector<QuestId> CompletedQuestsIdsList;
  std::vector<SequenceId> CompletedSequencesIdsList;
  bool IsNarrativeChainInProgress = false;
  STORED_FIELDS(CompletedQuestsIdsList, CompletedSequencesIdsList, IsNarrativeChainInProgress)

  std::set<QuestId> CompletedQuestsIds;
  Ref<NarrativeSequence> ActiveSequence;
  int CurrentActionIndex = 0;
  /// The live form of `CompletedSequencesIdsList`.
  std::set<SequenceId> CompletedSequencesIds;
};

struct SaveDataRoadState {
  game::NarrativeProgress NarrativeProgress;
  STORED_FIELDS(NarrativeProgress)
};

struct QuestProgressData {
  double CurrentCount = 0;
  double TotalCount = 0;
};

struct QuestProgressSaveData {
  game::QuestId QuestId{};
  double CurrentCount = 0;
  double TotalCount = 0;
  STORED_FIELDS(QuestId, CurrentCount, TotalCount)
};

struct QuestsProgress {
  int CurrentQuestIndex = 0;
  std::vector<QuestId> GeneratedQuestsIds;
  std::vector<QuestId> ClaimedQuestsIds;
  std::vector<QuestId> CompletedQuestsIds;
  int QuestsLeft = 0;
  std::optional<DateTime> NextResetTimeLocal;
  std::vector<QuestProgressSaveData> ProgressSaveData;
  STORED_FIELDS(CurrentQuestIndex, GeneratedQuestsIds, ClaimedQuestsIds, CompletedQuestsIds, QuestsLeft,
                NextResetTimeLocal, ProgressSaveData)

  BaseQuestData* ActiveBaseQuestData = nullptr;
  /// The live form of `ProgressSaveData`.
  OrderedMap<QuestId, QuestProgressData, QuestIdComparer> ProgressDataSet;
  std::vector<QuestId> VisibleQuestIds;
};

}  // namespace game
