/*
 * Drives a shot from animation events through the state kept in `RangedAttack`: None, then
 * Preparing once a projectile is requested for the hand, then Attacking once it is sent off, and
 * None again when the swing finishes or the ability starts. A clip without a "CreateProjectile"
 * event goes straight from None to Attacking. Launch reads the state to choose between a new
 * projectile and the prepared one, and Execute reads it to stop seeking targets after the shot.
 * Projectiles are made by posting a request, so the state can run ahead of the entity.
 */
#include "battle/abilities/RangedAttackAbility.h"

#include "battle/abilities/UnitAnimations.h"
#include "battle/health/Stamina.h"
#include "battle/projectiles/Projectile.h"
#include "battle/targeting/AttackHelper.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHelper.h"
#include "core/spatial/Transformable.h"
#include "engine/base/Log.h"

namespace game {
namespace {

void CreateProjectile(int entity, ProjectileState state) {
  auto& ranged = GetComponent<RangedAttack>(entity);
  const auto& attack = GetComponent<Attack>(entity);
  const auto& owner = GetComponent<AttackTargetOwner>(entity);
  const UnitView* view = UnitHelper::FindView(entity);
  const Vec3 start = attack.AttackPoint->Position();
  // Damage and the critical flag come from one call, so they describe the same hit. A prepared
  // projectile keeps them: its release sends a new state, height and target, but no new damage.
  const DamageData hit = AttackHelper::GetDamage(attack);
  const ProjectileShot shot{.Owner = Pack(entity),
                            .IsNeedToIncreaseStamina = Has<Stamina>(entity),
                            .TargetTeamId = TeamHelper::GetOpponentTeamId(TeamHelper::GetTeamId(entity)),
                            .Target = owner.Target,
                            .DefaultTargetPosition = PositionOf(entity) + owner.VectorToTarget,
                            .OffSetY = start.y + (view ? view->TargetOffsetY : 0),
                            .Range = attack.Range,
                            .RangeMultiplier = attack.RangeMultiplier,
                            .Damage = hit.Damage,
                            .IsCritical = hit.IsCritical,
                            .DamageType = attack.DamageType,
                            .IsEnhanced = hit.IsCritical};
  Post(CreateProjectileRequest{shot, ranged.ProjectilePrefabId, state, attack.AttackPoint, start,
                               ranged.ProjectileSpeed});
  // Set before the projectile exists, so that a launch in the same frame looks for the pending
  // request instead of posting a second one.
  ranged.ProjectileState = state;
}

/// The request for the unit's projectile, in a frame so long that it is launched before it has been made.
CreateProjectileRequest* FindUnmadeProjectile(int entity) {
  for (int request : *Filter<CreateProjectileRequest>()) {
    auto& unmade = GetComponent<CreateProjectileRequest>(request);
    if (unmade.Owner == Pack(entity)) return &unmade;
  }
  return nullptr;
}

// Sends off the projectile in hand if it still exists, else the one whose request is pending. With
// neither it returns false and puts the state back to None, so Launch creates no attack effects
// and a later "StartProjectile" event makes a new projectile.
bool TryReleaseProjectile(int entity) {
  auto& ranged = GetComponent<RangedAttack>(entity);
  // The exchange empties the hand while reading it, because OnExit destroys whatever is still held
  // there and would otherwise take a projectile in flight.
  if (const auto held = Unpack(std::exchange(ranged.CurrentPreparingProjectile, {}))) {
    const float height = GetComponent<Attack>(entity).AttackPoint->Position().y;
    AddOrGetComponent<ChangeProjectileStateRequest>(*held) = {ProjectileState::Attacking, height};
    // The swing may have found another target since it took the projectile in hand.
    GetComponent<Projectile>(*held).Target = GetComponent<AttackTargetOwner>(entity).Target;
  } else if (CreateProjectileRequest* unmade = FindUnmadeProjectile(entity)) {
    unmade->StartState = ProjectileState::Attacking;
  } else {
    ranged.ProjectileState = ProjectileState::None;
    LogWarning("Can't find projectile entity for {0}", entity);
    return false;
  }
  ranged.ProjectileState = ProjectileState::Attacking;
  return true;
}

}  // namespace

RangedAttackAbility::RangedAttackAbility() : BaseAttackAbility(RangedAttackAnimationHash) {}

void RangedAttackAbility::OnStart(int entity) const {
  BaseAttackAbility::OnStart(entity);
  GetComponent<RangedAttack>(entity).ProjectileState = ProjectileState::None;
}

void RangedAttackAbility::Execute(int entity) const {
  auto& owner = GetComponent<AttackTargetOwner>(entity);
  const bool hasShot = GetComponent<RangedAttack>(entity).ProjectileState == ProjectileState::Attacking;
  if (!hasShot && !TargetHelper::HasTarget(owner)) {
    const int nearest = FindTargetWithin(entity, GetComponent<Attack>(entity).Radius);
    if (nearest != EcsEntity::None) TargetHelper::ChangeTargetIfNotTheSame(owner, nearest);
  }
  BaseAttackAbility::Execute(entity);
}

void RangedAttackAbility::OnExit(int entity) const {
  GetComponent<AttackTargetOwner>(entity).Target = {};
  if (const auto held = Unpack(GetComponent<RangedAttack>(entity).CurrentPreparingProjectile)) {
    AddOrGetComponent<DestroyRequest>(*held);
  }
  BaseAttackAbility::OnExit(entity);
}

void RangedAttackAbility::OnAnimationEvent(int entity, std::string_view name) const {
  if (name == "CreateProjectile") CreateProjectile(entity, ProjectileState::Preparing);
  if (name == "StartProjectile") Launch(entity);
  if (name == "AttackFinished") GetComponent<RangedAttack>(entity).ProjectileState = ProjectileState::None;
}

void RangedAttackAbility::Launch(int entity) {
  const ProjectileState state = GetComponent<RangedAttack>(entity).ProjectileState;
  // A repeated event is ignored until "AttackFinished" or a new start returns the state to None.
  if (state == ProjectileState::Attacking) return;
  if (state == ProjectileState::None) {
    CreateProjectile(entity, ProjectileState::Attacking);
  } else if (!TryReleaseProjectile(entity)) {
    return;
  }
  CreateAttackEffects(entity);
}

}  // namespace game
