#pragma once

#include <vector>

#include "core/Shared.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "flow/data/CardTypes.h"
#include "flow/data/DungeonDifficulty.h"
#include "flow/data/EraId.h"
#include "flow/data/Price.h"
#include "flow/data/UpgradeType.h"
#include "flow/state/GameMode.h"
#include "flow/state/GameplayState.h"
#include "flow/state/KeyRuntimeData.h"

namespace engine {
class Camera;
}

namespace game {

class BaseDungeonData;
class DungeonsData;
class TimelinesData;
class UnitData;
struct SaveData;
enum class HudElementType;
enum class TeamId;

/// A unit on offer in the current battle.
struct CurrentUnitData {
  const game::UnitData* UnitData = nullptr;
  Price BuyPrice;
  bool IsLocked = false;
  Price Reward;
};

struct UndeadRuntimeData {
  int DefeatedUndeadUnitsCount = 0;
  int TotalUndeadUnitsCount = 0;
};

/// The live state of the game, one for the whole launch. What must survive a restart is copied into the save
/// by `SaveAndLoadProgressSystem`.
class RuntimeData {
 public:
  /// Takes the cameras from the scene, and the stock, upgrades and dungeon progress from the save.
  void Init();

  EraId PlayerEraId() const;
  EraId EnemyEraId() const;

  BigDouble GetResourceValue(ResourceType type) const { return Resources[type]; }
  void IncrementResourceValue(ResourceType type, BigDouble value);
  bool CanDecrementResourceValue(ResourceType type, BigDouble value) const {
    return Resources[type] >= value;
  }
  /// Changes nothing when the stock is short.
  bool TryDecrementResourceValue(ResourceType type, BigDouble value);
  /// Sets the stock to the nearest whole amount that is not negative.
  void ChangeResourceValue(ResourceType type, BigDouble value);

  /// What the cards multiply by: 1.2 when their percents of that effect sum to 20.
  float CardFactor(PassiveCardEffectType effect) const {
    const float* percent = CardEffects.Find(effect);
    return percent ? *percent * 0.01f + 1 : 1;
  }

  const std::vector<CurrentUnitData>& CurrentUnits() const { return currentUnits; }
  void SetCurrentUnits(std::vector<CurrentUnitData> units);

  DungeonDifficulty CurrentDungeonDifficulty() const { return currentDungeonDifficulty; }
  void SetCurrentDungeonDifficulty(DungeonDifficulty difficulty);
  bool IsDungeonDifficultyFightNumberCanBeIncremented(bool isIgnoringLastOpened) const;
  bool IsDungeonDifficultyFightNumberCanBeDecremented() const;
  void IncrementCurrentDungeonDifficultyFightNumber(bool isIgnoringLastOpened);
  void DecrementCurrentDungeonDifficultyFightNumber();
  void IncrementLastOpenedDungeonDifficultyFightNumber(DungeonType type);

  Event<ResourceType> ResourceUpdated;
  Event<> CurrentUnitsUpdated;
  Event<> CurrentDungeonDifficultyUpdated;

  game::GameMode GameMode = game::GameMode::MainGameplay;
  game::GameplayState GameplayState{};
  /// The state that becomes current at the end of the frame; `None` asks for no change.
  game::GameplayState NextGameplayState{};
  Ref<Camera> MainCamera;
  Ref<Camera> UiCamera;
  /// False while a narrative sequence runs, so that it is never saved half done.
  bool IsSaveProgressAvailable = true;
  bool IsCalculatingProfitPerSecond = false;
  int SkipFreeCashCount = 0;
  float X2ProfitMultiplier = 1;
  /// The game-speed factor. Frame time does not include it: a system that follows it multiplies.
  float TimeSpeedMultiplier = 1;
  /// The world x of the player's and of the enemy's building line.
  float MinBuildingX = 0;
  float MaxBuildingX = 0;
  PassiveCardType SelectedCardType{};
  /// Change an amount through the operations above, which tell the counters.
  OrderedMap<ResourceType, BigDouble> Resources;
  OrderedMap<KeyType, KeyRuntimeData> Keys;
  OrderedMap<UpgradeType, int> UpgradeLevels;
  OrderedMap<PassiveCardEffectType, float> CardEffects;
  TeamId CurrentWonTeamId{};
  DungeonType CurrentDungeonType{};
  OrderedMap<DungeonType, DungeonDifficulty> LastOpenedDungeonsDifficulties;
  /// The control-panel items opened during this launch.
  std::vector<HudElementType> FirstControlItemsOpen;
  game::UndeadRuntimeData UndeadRuntimeData;
  bool IsAllQuestsAreClaimed = false;

 private:
  const BaseDungeonData& Dungeon(DungeonType type) const;

  std::vector<CurrentUnitData> currentUnits;
  DungeonDifficulty currentDungeonDifficulty;
  const TimelinesData* timelinesData = nullptr;
  const DungeonsData* dungeonsData = nullptr;
  SaveData* saveData = nullptr;
  Scope lifetime;
};

}  // namespace game
