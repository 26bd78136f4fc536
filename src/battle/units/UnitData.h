#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/Sheet.h"
#include "engine/base/BigDouble.h"

namespace engine {
class Sprite;
}

namespace game {

class RuntimeData;
enum class AbilitiesListType;
enum class PrefabId;
enum class TeamId;
enum class UnitType;

/// The numbers that a unit fights with, before card bonuses.
struct UnitLevelData {
  float Speed = 0;
  float Acceleration = 0;
  BigDouble Health;
  BigDouble AttackDamage;
  /// The reach, from centre to centre.
  float AttackRadius = 0;
  /// The seconds that one swing takes.
  float AttackSpeed = 0;
  /// The radius of the splash, and the percent of the damage that it deals.
  float AttackRange = 0;
  float AttackRangeMultiplier = 0;
  /// In percent.
  float AttackCriticalChance = 0;
  BigDouble AttackCriticalMultiplier;
  PrefabId AttackProjectilePrefabId{};
  float AttackProjectileSpeed = 0;
};

/// A level's numbers as a unit of one team fights with them: with the card bonuses, for the player's units.
struct UnitStats {
  const UnitLevelData* Level = nullptr;
  BigDouble MaxHealth;
  BigDouble AttackDamage;
};

/// One row of a units table: what a unit of one type and team is made of.
class UnitData {
 public:
  /// Takes the columns that every units sheet has, as one level. The "PlayerPrefab" and "EnemyPrefab" columns
  /// say which teams a line is for; false when it is not for `team`.
  bool ReadRow(const Sheet::Row& row, game::TeamId team);

  int TotalLevelsCount() const { return static_cast<int>(LevelsData.size()); }
  bool IsLevelValid(int level) const { return level >= 0 && level < TotalLevelsCount(); }

  /// Writes the numbers of the unit's level into its components, with the card bonuses for the player's
  /// units. A changed maximum health is asked of the health system.
  void ApplyData(const RuntimeData& runtimeData, int unitEntity) const;
  UnitStats StatsAt(const RuntimeData& runtimeData, int level, game::TeamId team) const;
  /// Writes stats into a unit's components, as `ApplyData` does.
  static void Apply(const UnitStats& stats, int unitEntity);

  game::UnitType UnitType{};
  game::TeamId TeamId{};
  std::string Name;
  const Sprite* Icon = nullptr;
  game::AbilitiesListType AbilitiesListType{};
  /// The templates of the logic object and of the visual object.
  game::PrefabId PrefabId{};
  game::PrefabId VisualPrefabId{};
  std::vector<UnitLevelData> LevelsData;
};

}  // namespace game
