/*
 * Reads a unit's row from the sheet and carries its numbers over to a unit's components. `StatsAt`
 * works out the stats for a level and team, with the player's cards included, and `Apply` writes
 * them to an entity. The two are separate so that stats worked out once can be applied to many
 * units, while `ApplyData` does both for one unit.
 */
#include "battle/units/UnitData.h"

#include "battle/health/Health.h"
#include "battle/movement/Movable.h"
#include "battle/projectiles/Projectile.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "core/entities/EntityExtensions.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "flow/data/ParsingHelper.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

using namespace ParsingHelper;

// An empty cell is allowed and means no prefab, where `ParseName` would be given no name to parse.
PrefabId ParsePrefab(std::string_view text) {
  return text.empty() ? PrefabId::None : ParseName<PrefabId>(text);
}

UnitLevelData ReadLevel(const Sheet::Row& row) {
  return {.Speed = row.Read("Speed", ParseFloat),
          .Health = row.Read("Health", ParseBigDouble),
          .AttackDamage = row.Read("Damage", ParseBigDouble),
          .AttackRadius = row.Read("Reach", ParseFloat),
          .AttackSpeed = row.Read("Swing", ParseFloat),
          .AttackRange = row.Read("Splash", ParseFloat),
          .AttackRangeMultiplier = row.Read("SplashShare", ParseFloat),
          .AttackCriticalChance = row.Read("CriticalChance", ParseFloat),
          .AttackCriticalMultiplier = row.Read("CriticalFactor", ParseBigDouble),
          .AttackProjectilePrefabId = row.Read("Projectile", ParsePrefab),
          .AttackProjectileSpeed = row.Read("ProjectileSpeed", ParseFloat)};
}

// Cards help the player's team alone: with a factor of 1.2, a health of 100 becomes 120 for the
// player and stays 100 for the others.
BigDouble WithCards(BigDouble value, const RuntimeData& runtimeData, TeamId team,
                    PassiveCardEffectType effect) {
  return team == TeamId::Player ? value * runtimeData.CardFactor(effect) : value;
}

void UpdateSpeed(int entity, const UnitLevelData& level) {
  GetComponent<Movable>(entity).BaseSpeed = level.Speed;
}

void UpdateCommonData(int entity, const UnitStats& stats) {
  // The maximum is changed through a request rather than written here, and only when it differs,
  // so applying the same stats again posts nothing.
  if (GetComponent<Health>(entity).MaxHealth != stats.MaxHealth) {
    Post(UpdateMaxHealthRequest{Pack(entity), stats.MaxHealth});
  }

  const UnitLevelData& level = *stats.Level;
  auto& attack = GetComponent<Attack>(entity);
  attack.Damage = stats.AttackDamage;
  attack.Radius = level.AttackRadius;
  attack.Speed = level.AttackSpeed;
  attack.Range = level.AttackRange;
  // The sheet gives the share in percent and `Attack` holds it as a fraction: 50 becomes 0.5.
  // `CriticalChance` below stays in percent, which is what the roll in `AttackHelper` compares
  // with.
  attack.RangeMultiplier = level.AttackRangeMultiplier * 0.01f;
  attack.CriticalChance = level.AttackCriticalChance;
  attack.CriticalMultiplier = level.AttackCriticalMultiplier;
}

void UpdateRangedAttackData(int entity, const UnitLevelData& level) {
  // A shooter that outlives its era keeps its projectile when its type fights hand to hand in the next.
  if (level.AttackProjectilePrefabId == PrefabId::None) return;
  auto& ranged = GetComponent<RangedAttack>(entity);
  ranged.ProjectilePrefabId = level.AttackProjectilePrefabId;
  ranged.ProjectileSpeed = level.AttackProjectileSpeed;
}

}  // namespace

// The prefab's column name is built from the team, so one row can serve several teams. The result
// is false when the row has no prefab for this team, though the fields have been filled in by
// then.
bool UnitData::ReadRow(const Sheet::Row& row, game::TeamId team) {
  TeamId = team;
  UnitType = row.Read("Type", ParseName<game::UnitType>);
  Name = row["Name"];
  AbilitiesListType = row.Read("Abilities", ParseAbilitiesListType);
  PrefabId = row.Read(fmt::format("{}Prefab", team), ParsePrefab);
  VisualPrefabId = row.Read("Visual", ParseName<game::PrefabId>);
  Icon = row.Read("Icon", [](const std::string& name) { return &LoadAsset<Sprite>(name); });
  // A row makes exactly one level, so 0 is the only valid index after reading.
  LevelsData = {ReadLevel(row)};
  return PrefabId != game::PrefabId::None;
}

// Takes the level and team from the unit itself, and leaves its `StatsVersion` as it is.
void UnitData::ApplyData(const RuntimeData& runtimeData, int unitEntity) const {
  Apply(StatsAt(runtimeData, GetComponent<Unit>(unitEntity).Level, TeamHelper::GetTeamId(unitEntity)),
        unitEntity);
}

UnitStats UnitData::StatsAt(const RuntimeData& runtimeData, int level, game::TeamId team) const {
  const UnitLevelData& numbers = LevelsData.at(level);
  // The stats point into `LevelsData` instead of copying the level, so they must not be used after
  // this row is read again or destroyed.
  return {.Level = &numbers,
          .MaxHealth = WithCards(numbers.Health, runtimeData, team, PassiveCardEffectType::AllUnitHealth),
          .AttackDamage =
              WithCards(numbers.AttackDamage, runtimeData, team, PassiveCardEffectType::AllUnitDamage)};
}

// The entity must have `Movable`, `Health` and `Attack`; `RangedAttack` is optional.
void UnitData::Apply(const UnitStats& stats, int unitEntity) {
  UpdateSpeed(unitEntity, *stats.Level);
  UpdateCommonData(unitEntity, stats);
  if (Has<RangedAttack>(unitEntity)) UpdateRangedAttackData(unitEntity, *stats.Level);
}

}  // namespace game
