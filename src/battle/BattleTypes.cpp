/*
 * Tells a type registry about the battle's types in one call: abilities, buildings, units,
 * attacks, health, projectiles and movement. Types go in by three routes: abilities as a family
 * under their base class, provider classes by their own names, and plain components through
 * `AddProviders`. A new type has to join the list of its own route.
 */
#include "battle/BattleTypes.h"

#include "battle/abilities/BattleEndIdleAbility.h"
#include "battle/abilities/DeathAbility.h"
#include "battle/abilities/FindAndPursuitTargetAbility.h"
#include "battle/abilities/IdleAbility.h"
#include "battle/abilities/MeleeAttackAbility.h"
#include "battle/abilities/RangedAttackAbility.h"
#include "battle/abilities/RunOnRoadAbility.h"
#include "battle/abilities/UndeadRisenAbility.h"
#include "battle/abilities/UnitAbilitiesData.h"
#include "battle/behaviour/BehaviourTree.h"
#include "battle/camera/CameraSettingsProvider.h"
#include "battle/damage/RewardOnDamage.h"
#include "battle/dungeon/UndeadUnitsGenerator.h"
#include "battle/health/HealProvider.h"
#include "battle/health/Stamina.h"
#include "battle/level/LevelDataProvider.h"
#include "battle/movement/MovementProviders.h"
#include "battle/projectiles/ProjectileProvider.h"
#include "battle/session/Battlefield.h"
#include "battle/targeting/Attack.h"
#include "battle/units/UnitProvider.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/ModelRenderer.h"
#include "engine/render/model/Outline.h"
#include "engine/scene/Loading.h"
#include "presentation/animation/AnimationEventView.h"
#include "presentation/sound/SoundId.h"

namespace game {

void RegisterBattleTypes(TypeRegistry& types) {
  // The base comes first, then its concrete classes. `BaseAttackAbility` is left out because it is
  // abstract; its melee and ranged descendants stand for it.
  types.AddFamily<Ability, BattleEndIdleAbility, DeathAbility, FindAndPursuitTargetAbility, IdleAbility,
                  MeleeAttackAbility, RangedAttackAbility, RunOnRoadAbility, UndeadRisenAbility>();
  // These are provider classes themselves, whereas the calls below name the components.
  types.Add<CameraSettingsProvider, HealProvider, LevelDataProvider, MovableProvider,
            NavigationAgentMovementProvider, PhysicsBodyOwnerProvider, ProjectileProvider, UnitProvider>();
  // The same seven components are listed in `RegisterBattlefieldTypes`, as are the camera and
  // level providers above, so a change to one list usually concerns the other.
  AddProviders<Building, Decoration, DestroyedBuilding, EnemyBuilding, EnemyBuildingPoint,
               EnemyUnitsGenerator, PlayerBuildingPoint>(types);
  AddProviders<AbilitiesOwner, BehaviourTreeOwner, SpawnUnitsPoint, UndeadUnit, UndeadUnitsGenerator,
               UnitAvoiding, UnitNavigationLines, UnitView>(types);
  // `Attack` holds what attacks share; the melee and ranged parts are components of their own
  // beside it.
  AddProviders<Attack, AttackTargetCustomPoint, AttackTargetCustomShape, AttackTargetOwner,
               CompositeProjectileAttack, MeleeAttack, NonAttackable, RangedAttack, Weapon>(types);
  AddProviders<Health, HealthRecovery, RewardOnDamage, Stamina>(types);
  AddProviders<CompositeProjectile, NestedProjectile, ProjectileStopper>(types);
  AddProviders<Accelerable, LinearMovement, MovementToPoint, Rotation, SpeedModifierTarget>(types);
}

}  // namespace game
