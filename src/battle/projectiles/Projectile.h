#pragma once

#include <optional>
#include <set>

#include "battle/damage/Damage.h"

namespace engine {
class SceneObject;
class Trail;
}  // namespace engine

namespace game {

enum class PrefabId;
enum class UnitType;

/// A projectile is held in the shooter's hand while it is preparing, and flies while it is attacking.
NAMED_ENUM(ProjectileState, None = 0, Preparing = 10, Attacking = 20);

/// On a unit that fights with projectiles.
struct RangedAttack {
  PrefabId ProjectilePrefabId{};
  float ProjectileSpeed = 0;
  PackedEntity CurrentPreparingProjectile;
  /// How far this swing's projectile has come.
  game::ProjectileState ProjectileState{};
};

/// Where a projectile goes and what it does there; its hit does not need the shooter any more.
struct ProjectileShot {
  PackedEntity Owner;
  bool IsNeedToIncreaseStamina = false;
  TeamId TargetTeamId{};
  PackedEntity Target;
  Vec3 DefaultTargetPosition;
  /// The world height to aim at, in place of the target's own.
  std::optional<float> OffSetY;
  float Range = 0;
  float RangeMultiplier = 0;
  BigDouble Damage;
  bool IsCritical = false;
  game::DamageType DamageType{};
  bool IsEnhanced = false;
};

struct Projectile : ProjectileShot {
  bool IsRotatingToTarget = false;
  /// Degrees a second by which `RotationTransform` spins about its own x axis.
  float SelfRotatingSpeed = 0;
  Ref<SceneObject> RotationTransform;
  ProjectileState State{};
  Ref<engine::Trail> Trail;
  /// Keeps a contact and an arrival of the same frame from both dealing the damage.
  bool HasHit = false;

  STORED_FIELDS(IsRotatingToTarget, SelfRotatingSpeed, RotationTransform)
};

struct CreateProjectileRequest : ProjectileShot {
  game::PrefabId PrefabId{};
  /// `None` is taken as `Attacking`.
  ProjectileState StartState{};
  /// Where a preparing projectile is held.
  Ref<SceneObject> ParentTransform;
  Vec3 StartPosition;
  float Speed = 0;
  /// Produced where the projectile is destroyed.
  game::PrefabId CustomDebrisPrefabId{};
};

/// Goes on the projectile's own entity.
struct ChangeProjectileStateRequest {
  ProjectileState NewState{};
  std::optional<float> OffSetY;
};

struct DestroyAllProjectilesRequest {};

/// A target without health that absorbs the projectiles aimed at it.
struct ProjectileStopper {};

struct NestedProjectile {
  PackedEntity ParentEntity;
};

/// A projectile that splits between several targets.
struct CompositeProjectile {
  PrefabId ProjectilePrefabId{};
  TeamId TargetTeamId{};
  int MaxTargetsPerAttack = 0;
  BigDouble DamageLossPerSeparationFactor;
  int MaxSeparationsCount = 0;
  PrefabId CustomDebrisPrefabId{};
  float SqrRadius = 0;
  std::set<int> VisitedTargets;

  STORED_FIELDS(ProjectilePrefabId, TargetTeamId, MaxTargetsPerAttack, DamageLossPerSeparationFactor,
                MaxSeparationsCount, CustomDebrisPrefabId, SqrRadius)
};

struct CreateCompositeProjectileRequest {
  PackedEntity Owner;
  UnitType OwnerUnitType{};
  bool IsNeedToIncreaseStamina = false;
  Vec3 StartPosition;
  PackedEntity Target;
  Vec3 DefaultTargetPosition;
  game::PrefabId PrefabId{};
  float Speed = 0;
  BigDouble Damage;
  bool IsCritical = false;
  game::DamageType DamageType{};
  bool IsEnhanced = false;
  game::PrefabId CustomDebrisPrefabId{};
  float Radius = 0;
  int MaxTargetsPerAttack = 0;
  float DamageLossPerSeparation = 0;
  int MaxSeparationsCount = 0;
};

}  // namespace game
