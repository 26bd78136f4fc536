#pragma once

#include <vector>

#include "battle/damage/Damage.h"

namespace game {

/// The hits of one kind that the next number will sum up.
struct AccumulatedDamage {
  /// The seconds since the first of them.
  float Time = 0;
  BigDouble Damage;
  game::DamageType DamageType{};
};

/// Makes the damage that an entity takes show as rising numbers.
struct TakenDamagePopupTextOwner {
  Vec3 CustomOffset;
  /// One for each kind of damage. Every spawn starts without any.
  std::vector<game::AccumulatedDamage> AccumulatedDamage;

  STORED_FIELDS(CustomOffset)
};

}  // namespace game
