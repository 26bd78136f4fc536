/*
 * Creates projectiles from requests, steers them and turns hits into damage requests. `Steer`
 * moves nothing itself: it writes the goal into `MovementToPoint` and a factor of 0 or 1 into the
 * speed modifiers, which the movement systems use. A hit comes from an arrival or from a contact
 * with the target, and both paths end in `Strike`, where `HasHit` lets the damage out once. When
 * the target is gone, the projectile flies on to the last point it was given and is destroyed
 * there.
 */
#include "battle/projectiles/ProjectileSystem.h"

#include "battle/health/Health.h"
#include "battle/movement/Movable.h"
#include "battle/projectiles/Projectile.h"
#include "battle/units/EraUnitsData.h"
#include "core/contacts/ContactEvents.h"
#include "core/lifecycle/Destroying.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "engine/render/Trail.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

// Squared, so about 0.1 units.
constexpr float LostTargetSqrDistance = 0.010000001f;
constexpr float MinSpinSpeed = 0.01f;

// Replaces only y: (3, 1, 5) at height 2 becomes (3, 2, 5), and without a height it stays as it
// is.
Vec3 AtHeight(Vec3 point, std::optional<float> height) {
  return {point.x, height.value_or(point.y), point.z};
}

void ColorTrail(const Projectile& projectile) {
  const auto* team = FindComponent<Team>(projectile.Owner);
  // Without a trail, or an owner with a team, the colours stay as they were.
  if (!projectile.Trail || !team) return;
  const TeamColor& teamColor = Shared<EraUnitsData>::Get().GetTeamColor(team->Id);
  projectile.Trail->StartColor = teamColor.Color.WithAlpha(teamColor.TrailStartAlpha);
  projectile.Trail->EndColor = teamColor.Color.WithAlpha(0);
}

void PutInHand(int entity, const CreateProjectileRequest& request) {
  if (request.ParentTransform) {
    SceneObject& transform = TransformOf(entity);
    transform.SetParent(request.ParentTransform.Get(), Keep::LocalPose);
    // The projectile was produced at `StartPosition`; zeroing the local position puts it at the
    // parent's origin instead.
    transform.SetLocalPosition({});
  }
  if (auto* shooter = FindComponent<RangedAttack>(request.Owner)) {
    shooter->CurrentPreparingProjectile = Pack(entity);
  }
}

void Create(const CreateProjectileRequest& request) {
  const int entity = FactoryHelper::Produce(request.PrefabId, request.StartPosition).Entity();
  if (request.CustomDebrisPrefabId != PrefabId::None) {
    AddComponent<EffectOnDestroy>(entity).EffectPrefabId = request.CustomDebrisPrefabId;
  }
  auto& projectile = GetComponent<Projectile>(entity);
  // Copies just the part that both types share, so the projectile keeps its own settings, such as
  // `SelfRotatingSpeed`.
  static_cast<ProjectileShot&>(projectile) = request;
  projectile.State =
      request.StartState == ProjectileState::None ? ProjectileState::Attacking : request.StartState;
  ColorTrail(projectile);
  if (projectile.State == ProjectileState::Preparing) PutInHand(entity, request);
  GetComponent<Movable>(entity).BaseSpeed = request.Speed;
  // This goal holds until `Steer` finds the target, and remains the goal if there is none.
  GetComponent<MovementToPoint>(entity).Point = AtHeight(request.DefaultTargetPosition, request.OffSetY);
}

void ApplyStateChange(int entity, Projectile& projectile) {
  const auto* request = FindComponent<ChangeProjectileStateRequest>(entity);
  if (!request) return;
  // Only a projectile that leaves the hand is detached from its parent; other changes keep the
  // hierarchy.
  if (projectile.State == ProjectileState::Preparing && request->NewState == ProjectileState::Attacking) {
    TransformOf(entity).SetParent(nullptr);
  }
  projectile.State = request->NewState;
  // Overwritten even when the request carries no height, which returns the aim to the target's own
  // height.
  projectile.OffSetY = request->OffSetY;
  RemoveComponent<ChangeProjectileStateRequest>(entity);
}

void Turn(const Projectile& projectile, SceneObject& transform, Vec3 point) {
  const Vec3 heading = Normalized(point - transform.Position());
  // A zero heading offers no direction to look along, so the rotation is kept.
  if (projectile.IsRotatingToTarget && heading != Vec3()) transform.SetRotation(LookRotation(heading));
  // Returning here means that `RotationTransform` is needed only by projectiles that spin.
  if (projectile.SelfRotatingSpeed <= MinSpinSpeed) return;
  // At 360 degrees a second, a time speed of 2 and a frame of 0.02 s, the turn is 14.4 degrees.
  const float degrees =
      projectile.SelfRotatingSpeed * FrameTime() * Shared<RuntimeData>::Get().TimeSpeedMultiplier;
  SceneObject& spinner = *projectile.RotationTransform;
  spinner.SetLocalRotation(spinner.LocalRotation() * AngleAxis(degrees, AxisRight));
}

void Steer(int entity) {
  auto& projectile = GetComponent<Projectile>(entity);
  ApplyStateChange(entity, projectile);
  // The factor 0 makes the result speed 0, which holds a preparing projectile in place although
  // its goal is already set.
  const float speedFactor = projectile.State == ProjectileState::Preparing ? 0 : 1;
  GetComponent<SpeedModifierTarget>(entity).SpeedModifiers.Set(SpeedModifierType::BaseMovement, speedFactor);

  Vec3& point = GetComponent<MovementToPoint>(entity).Point;
  if (const auto target = Unpack(projectile.Target)) {
    // Rewritten on every run to follow a moving target; the last value written is where the
    // projectile heads once the target is gone.
    point = AtHeight(PositionOf(*target), projectile.OffSetY);
  } else if (SqrLength(point - PositionOf(entity)) <= LostTargetSqrDistance) {
    AddOrGetComponent<DestroyRequest>(entity);
  }
  if (projectile.State == ProjectileState::Attacking) Turn(projectile, TransformOf(entity), point);
}

/// Deals the projectile's damage to its target, once, if that has health.
void Strike(int entity) {
  auto& shot = GetComponent<Projectile>(entity);
  const bool canBeHurt = FindComponent<Health>(shot.Target);
  // A stopper ends the projectile without damage. A target with neither component does not end it
  // here.
  if (canBeHurt || FindComponent<ProjectileStopper>(shot.Target)) AddOrGetComponent<DestroyRequest>(entity);
  // The flag is set only when the target has health, so a hit on a stopper does not use it up. A
  // second call finds it set and posts nothing.
  if (!canBeHurt || std::exchange(shot.HasHit, true)) return;
  Post(DamageRequest{.Owner = shot.Owner,
                     .IsNeedToIncreaseStamina = shot.IsNeedToIncreaseStamina,
                     .TargetTeamId = shot.TargetTeamId,
                     .MainTarget = shot.Target,
                     .Center = shot.DefaultTargetPosition,
                     .Range = shot.Range,
                     .RangeMultiplier = shot.RangeMultiplier,
                     .IsDistanceBasedDamage = true,
                     .Damage = shot.Damage,
                     .IsCritical = shot.IsCritical,
                     .DamageType = shot.DamageType,
                     .IsEnhanced = shot.IsEnhanced});
}

/// A projectile passes through everything but its own target.
void ProcessContact(const TriggerEnterEvent& contact) {
  // Either side of the contact may be the projectile, so the two are swapped if the first is not.
  PackedEntity flying = contact.IncomingEntity, struck = contact.SourceEntity;
  if (!FindComponent<Projectile>(flying)) std::swap(flying, struck);
  const auto* projectile = FindComponent<Projectile>(flying);
  if (projectile && projectile->Target == struck) Strike(flying.Id);
}

}  // namespace

void ProjectileSystem::Run(EcsSystems&) {
  for (int entity : *arrivedProjectiles) {
    Strike(entity);
    // Arrival ends the flight even when `Strike` found nothing to hit.
    AddOrGetComponent<DestroyRequest>(entity);
  }
  for (int entity : *createRequests) {
    Create(GetComponent<CreateProjectileRequest>(entity));
    Dispose(entity);
  }
  for (int entity : *projectiles) Steer(entity);
  if (TakeRequests(*destroyAllRequests)) DestroyAll(*projectiles);
  for (int entity : *contacts) ProcessContact(GetComponent<TriggerEnterEvent>(entity));
}

}  // namespace game
