#pragma once

#include <limits>

#include "battle/damage/Damage.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A swing is active until its hit has landed, then winds down in its tail.
NAMED_ENUM(AttackState, None = 0, ActivePhase = 1, Tail = 2, Finished = 3);

/// A wall is as far away as it is along the road, whatever the attacker's place across it.
NAMED_ENUM(TargetShapeType, None = 0, Circle = 10, Wall = 20);

/// A fighter's attack. Its numbers are the unit's stats, and `ApplyUnitsParametersSystem` alone writes them.
struct Attack {
  game::DamageType DamageType{};
  BigDouble Damage;
  /// The reach.
  float Radius = 0;
  /// The seconds that one swing takes.
  float Speed = 0;
  /// The radius of the splash, and the share of `Damage` that it deals.
  float Range = 0;
  float RangeMultiplier = 0;
  /// In percent.
  float CriticalChance = 0;
  BigDouble CriticalMultiplier;
  Ref<SceneObject> AttackPoint;
  /// The length of the attack clip, in seconds.
  float AnimationTime = 0;
  AttackState State{};

  STORED_FIELDS(DamageType)
};

/// A fighter's target, and where that was when last measured.
struct AttackTargetOwner {
  static constexpr float NoTargetDistance = std::numeric_limits<float>::max();

  PackedEntity Target;
  Vec3 VectorToTarget;
  float DistanceToTarget = NoTargetDistance;
};

/// On whatever is or was somebody's target.
struct AttackLockedTarget {
  int AttackersCount = 0;
};

/// The point that attackers aim at in place of the entity's position.
struct AttackTargetCustomPoint {
  Ref<SceneObject> AttackPoint;

  STORED_FIELDS(AttackPoint)
};

struct AttackTargetCustomShape {
  game::TargetShapeType TargetShapeType{};

  STORED_FIELDS(TargetShapeType)
};

/// Nobody picks the entity as a target, though a splash still reaches it.
struct NonAttackable {};

struct MeleeAttack {};

struct Weapon {};

struct CompositeProjectileAttack {
  int MaxTargetsPerAttack = 0;
  float DamageLossPerSeparation = 0;
  int MaxProjectileSeparationsCount = 0;

  STORED_FIELDS(MaxTargetsPerAttack, DamageLossPerSeparation, MaxProjectileSeparationsCount)
};

}  // namespace game
