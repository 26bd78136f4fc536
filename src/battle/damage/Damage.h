#pragma once

#include "core/lifecycle/Lifecycle.h"
#include "engine/base/BigDouble.h"
#include "engine/ecs/Entity.h"

namespace game {

enum class TeamId;

NAMED_ENUM(DamageType, None = 0, Simple = 10, Fire = 20, Ice = 40, Water = 50, Wind = 60, Poison = 70,
           Electric = 80);
using FightEffectTypeComparer = EnumComparer<DamageType>;

/// The damage of one attack: a hit on the main target, and a splash around it.
struct DamageRequest {
  PackedEntity Owner;
  bool IsNeedToIncreaseStamina = false;
  /// The team that the splash may hit.
  TeamId TargetTeamId{};
  PackedEntity MainTarget;
  /// The centre of the splash when the main target is gone.
  Vec3 Center;
  float Range = 0;
  /// The share of `Damage` that the splash deals.
  float RangeMultiplier = 0;
  /// Whether the splash weakens towards its edge.
  bool IsDistanceBasedDamage = false;
  BigDouble Damage;
  bool IsCritical = false;
  game::DamageType DamageType{};
  bool IsEnhanced = false;
  bool IsUniqueEffect = false;
};

/// Kills the target without a `DamageTakenEvent`.
struct InstantKillRequest {
  PackedEntity Target;
};

/// One hit that took health away.
struct DamageTakenEvent {
  PackedEntity Owner;
  PackedEntity Target;
  BigDouble Damage;
  bool IsCritical = false;
  game::DamageType DamageType{};
  bool IsUniqueEffect = false;
  /// True for the victims of a splash.
  bool IsFlashEffectDisabled = false;
  /// True for the one hit that left the target `Dead`.
  bool IsKillingHit = false;
};

/// The entity takes no damage.
struct Immortal {};

struct Revive {};

}  // namespace game
