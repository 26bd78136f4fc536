#pragma once

#include <optional>

#include "battle/targeting/Attack.h"
#include "core/entities/Filter.h"

namespace game {

struct DamageData {
  BigDouble Damage;
  bool IsCritical = false;
};

namespace AttackHelper {

/// The damage of one hit, after the roll for a critical one.
DamageData GetDamage(const Attack& attack);

/// The first of the filter's entities with the fewest attackers, or `EcsEntity::None`.
int GetEntityWithMinAttackersCount(EcsFilter& filter, Vec3 position,
                                   std::optional<float> attackSqrRadius = {});

}  // namespace AttackHelper

}  // namespace game
