#pragma once

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"
#include "engine/ecs/Entity.h"

namespace game {

struct Health {
  BigDouble MaxHealth;
  BigDouble CurrentHealth;

  STORED_FIELDS(MaxHealth, CurrentHealth)
};

struct HealthRecovery {
  BigDouble RecoveryPerSecond;

  STORED_FIELDS(RecoveryPerSecond)
};

struct HealRequest {
  PackedEntity Target;
  BigDouble Heal;
};

/// `Heal` is the amount that was asked for, even when less was missing.
struct HealedEvent {
  PackedEntity Target;
  BigDouble Heal;
};

/// Fills the target's health.
struct ResetHealthRequest {
  PackedEntity Target;
};

/// A higher maximum adds the difference to the current health; a lower one only caps it.
struct UpdateMaxHealthRequest {
  PackedEntity Target;
  BigDouble NewMaxHealth;
};

/// The parameters of a healer.
struct Heal {
  float HealRadius = 0;
  BigDouble HealPerSecond;
  float HealFactor = 0;
  float StopHealFactor = 0;
  float HealUltimateFactor = 0;
  float ChangeTargetInterval = 0;
  bool IsHealing = false;
  float HealSqrRadius = 0;
  float CurrentChangeTargetInterval = 0;

  STORED_FIELDS(HealRadius, HealPerSecond, HealFactor, StopHealFactor, HealUltimateFactor,
                ChangeTargetInterval)
};

}  // namespace game
