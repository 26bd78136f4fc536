/*
 * Steers units and finds those that need healing, working only on the components of the entities
 * passed in and keeping nothing between calls. Movement is a matter of writing a direction or a
 * destination. The healing queries all come down to one strict comparison of current health with a
 * share of the maximum.
 */
#include "battle/units/UnitHelper.h"

#include "battle/health/Health.h"
#include "battle/movement/Movable.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"

namespace game {

const UnitView* UnitHelper::FindView(int entity) {
  return FindComponent<UnitView>(GetComponent<Unit>(entity).UnitViewEntity);
}

void UnitHelper::MoveUnitToTarget(int entity, float radius) {
  // With a radius of 2 the unit halts once it is nearer than 1.9, so it ends inside its reach and
  // not on the very edge.
  constexpr float StopRadiusFactor = 0.95f;
  const auto& owner = GetComponent<AttackTargetOwner>(entity);
  const auto& avoiding = GetComponent<UnitAvoiding>(entity);
  Vec3 way = owner.VectorToTarget;
  if (owner.DistanceToTarget < radius * StopRadiusFactor) {
    way = {};
  } else if (avoiding.AvoidingTime > 0) {
    // The sign of x is kept, so the unit still gains ground while it sidesteps: (3, 0, 2) becomes
    // about (0.83, 0, 0.55).
    way = {way.x >= 0 ? 3 : -3, 0, avoiding.IsNeedToAvoidUp ? -2 : 2};
  }
  GetComponent<LinearMovement>(entity).Direction = Normalized(way);
}

float UnitHelper::GetUnitActualSpeed(int entity) { return GetComponent<Movable>(entity).ActualSpeed; }

void UnitHelper::StopUnit(int entity) {
  GetComponent<NavigationAgentMovement>(entity).Destination = PositionOf(entity);
}

bool UnitHelper::IsEntityCanBeHealed(const Health& health, float healthFactor) {
  return health.CurrentHealth < health.MaxHealth * healthFactor;
}

bool UnitHelper::IsEntityCanBeHealed(int entity, float healthFactor) {
  return IsEntityCanBeHealed(GetComponent<Health>(entity), healthFactor);
}

bool UnitHelper::IsEntityCanBeHealed(PackedEntity entity, float healthFactor) {
  // The packed handle may outlive its entity, so it is unpacked before the bare id is used.
  return Unpack(entity) && IsEntityCanBeHealed(entity.Id, healthFactor);
}

bool UnitHelper::IsUnitsTeamHasDamagedMember(EcsFilter& unitsFilter, TeamId teamId, float healthFactor) {
  for (int entity : unitsFilter) {
    if (TeamHelper::IsInTeam(entity, teamId) && IsEntityCanBeHealed(entity, healthFactor)) return true;
  }
  return false;
}

int UnitHelper::GetUnitWithMinimalHealth(EcsFilter& filter, int selfEntity, TeamId teamId, bool ifSelfFirst,
                                         float healthFactor, std::optional<Vec3> position,
                                         std::optional<float> maxSqrDistance) {
  // Starting from 1 means that a unit at full health is never chosen, whatever `healthFactor` is.
  BigDouble lowest = BigDouble::One;
  int self = EcsEntity::None, other = EcsEntity::None;
  for (int entity : filter) {
    if (!TeamHelper::IsInTeam(entity, teamId) || !IsEntityCanBeHealed(entity, healthFactor)) continue;
    // The distance limit holds only when both optionals are given; a unit exactly at the limit
    // still counts.
    if (position && maxSqrDistance && SqrLength(PositionOf(entity) - *position) > *maxSqrDistance) continue;
    const auto& health = GetComponent<Health>(entity);
    const BigDouble ratio = health.CurrentHealth / health.MaxHealth;
    if (ratio >= lowest) continue;
    lowest = ratio;
    (entity == selfEntity ? self : other) = entity;
  }
  // Met in the order A 0.8, self 0.5, B 0.6, B is skipped for not being below 0.5. The result is
  // then A, or self with `ifSelfFirst`.
  return (ifSelfFirst && self != EcsEntity::None) || other == EcsEntity::None ? self : other;
}

}  // namespace game
