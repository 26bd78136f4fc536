/*
 * Rolls the damage of a single hit, and picks from a filter the entity with the fewest attackers.
 * The pick relies on the counts that `TargetHelper` keeps in `AttackLockedTarget`.
 */
#include "battle/targeting/AttackHelper.h"

#include "core/spatial/Transformable.h"
#include "engine/base/Random.h"

namespace game {

DamageData AttackHelper::GetDamage(const Attack& attack) {
  constexpr float MinCriticalChance = 0.001f;
  // A chance of zero, or next to it, fails the first test and draws no random number.
  const bool isCritical =
      attack.CriticalChance > MinCriticalChance && attack.CriticalChance >= Random().Range(1, 101);
  return {isCritical ? attack.Damage * attack.CriticalMultiplier : attack.Damage, isCritical};
}

int AttackHelper::GetEntityWithMinAttackersCount(EcsFilter& filter, Vec3 position,
                                                 std::optional<float> attackSqrRadius) {
  int result = EcsEntity::None;
  int fewest = std::numeric_limits<int>::max();
  for (int entity : filter) {
    // The limit is a squared distance and includes its edge: 25 admits an entity exactly 5 away.
    if (attackSqrRadius && SqrLength(PositionOf(entity) - position) > *attackSqrRadius) continue;
    const auto* locked = FindComponent<AttackLockedTarget>(entity);
    // An entity without the component counts as having no attackers.
    const int count = locked ? locked->AttackersCount : 0;
    if (count >= fewest) continue;
    fewest = count;
    result = entity;
  }
  return result;
}

}  // namespace game
