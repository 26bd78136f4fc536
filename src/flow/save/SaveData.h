#pragma once

#include "core/Shared.h"
#include "engine/platform/WallClock.h"
#include "flow/data/EraId.h"
#include "flow/data/HudElementType.h"
#include "flow/data/UnitType.h"
#include "flow/save/SaveContents.h"

namespace game {

/// The player's progress. Its owners change it in place, except for the lists of `...SaveContent`, which
/// `SaveAndLoadProgressSystem` refills from the live state before each write.
struct SaveData {
  int Version = 0;
  int MigrationNumber = 0;
  DateTime CreatedAtUtc = UtcNow();
  DateTime MigrationRanLastTimeUtc;
  int SessionCount = 0;
  int RewardAdsCount = 0;
  /// In real seconds. A float would stop counting frames after a few days.
  double TotalPlayTime = 0;
  /// The first pause since the last offline reward.
  std::optional<DateTime> LastSessionTimeUtc;
  DateTime LastShowStarterPackTimeUtc;
  std::optional<DateTime> NextKeysResetTimeLocal;
  /// The start of the energy booster's window, and the boosters taken in it.
  std::optional<DateTime> FirstTimeGetEnergyBoosterUtc;
  int GetEnergyBoosterCount = 0;
  int SummonProgress = 0;
  int SummonLevel = 0;
  int ProfitableBattleCount = 0;
  game::NarrativeProgress NarrativeProgress;
  game::QuestsProgress QuestsProgress;
  int TimelineIndex = 0;
  /// Both count within the timeline.
  int PlayerEraIndex = 0;
  int EnemyEraIndex = 0;
  int BattleCountBeforeWin = 0;
  std::vector<UnitType> UnlockedUnits;
  std::vector<EraId> UnlockedEnemyEras;
  std::vector<EraId> WinEnemyEras;
  std::vector<ResourceSaveContent> Resources;
  std::vector<KeySaveContent> Keys;
  std::vector<UpgradeSaveContent> Upgrades;
  std::vector<TimerSaveContent> Timers;
  std::vector<ActiveEffectSaveContent> ActiveEffects;
  std::vector<RewardChestSaveContent> RewardChests;
  std::vector<PreparedRewardsSaveContent> PreparedClaimRewards;
  std::vector<PassiveCardType> OpenedPassiveCards;
  std::vector<PassiveCardSaveContent> PassiveCardsProgress;
  std::vector<HudElementType> OpenedControlItems;
  std::vector<HudElementType> FirstControlItemsOpen;
  std::vector<LastOpenedDungeonDifficultySaveContent> LastOpenedDungeonsDifficulties;
  bool IsQuestsPanelWasOpened = false;
  /// Set while a battle ends, so that a quit or a kill then neither loses nor repeats what it brought.
  std::optional<BattleResultSaveContent> PendingBattleResult;

  STORED_FIELDS(Version, MigrationNumber, CreatedAtUtc, MigrationRanLastTimeUtc, SessionCount, RewardAdsCount,
                TotalPlayTime, LastSessionTimeUtc, LastShowStarterPackTimeUtc, NextKeysResetTimeLocal,
                FirstTimeGetEnergyBoosterUtc, GetEnergyBoosterCount, SummonProgress, SummonLevel,
                ProfitableBattleCount, NarrativeProgress, QuestsProgress, TimelineIndex, PlayerEraIndex,
                EnemyEraIndex, BattleCountBeforeWin, UnlockedUnits, UnlockedEnemyEras, WinEnemyEras,
                Resources, Keys, Upgrades, Timers, ActiveEffects, RewardChests, PreparedClaimRewards,
                OpenedPassiveCards, PassiveCardsProgress, OpenedControlItems, FirstControlItemsOpen,
                LastOpenedDungeonsDifficulties, IsQuestsPanelWasOpened, PendingBattleResult)
};

}  // namespace game
