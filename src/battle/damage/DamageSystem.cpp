/*
 * Takes health away for the queued attacks and kills. A run first removes the `DamageTakenEvent`s
 * of the run before, so other systems can read each event until then. It then resolves the damage
 * requests, main target before splash, and the instant kills last. An entity marked `Dead` by one
 * hit is passed over by the later ones.
 */
#include "battle/damage/DamageSystem.h"

#include "battle/damage/Damage.h"
#include "battle/health/Health.h"
#include "battle/health/Stamina.h"
#include "battle/targeting/TargetHelper.h"
#include "core/spatial/Transformable.h"

namespace game {
namespace {

const BigDouble DeathHealthThreshold = 0.001;
constexpr float MinSplashRange = 0.0001f;

bool CanBeDamaged(int target, BigDouble damage) {
  return damage > BigDouble::Zero && !Has<Dead>(target) && !Has<Immortal>(target);
}

void Kill(int target, bool isEnhanced) {
  GetComponent<Health>(target).CurrentHealth = BigDouble::Zero;
  AddOrGetComponent<Dead>(target).IsEnhanced = isEnhanced;
}

void Hit(int target, BigDouble damage, const DamageRequest& request, bool isSplash) {
  if (!CanBeDamaged(target, damage)) return;
  auto& health = GetComponent<Health>(target);
  health.CurrentHealth -= damage;
  // A tiny remainder counts as death: 10 health less 9.9995 leaves 0.0005, which kills, and `Kill`
  // then sets the health to exactly zero.
  const bool isKillingHit = health.CurrentHealth <= DeathHealthThreshold;
  if (isKillingHit) Kill(target, request.IsEnhanced);
  Post(DamageTakenEvent{.Owner = request.Owner,
                        .Target = Pack(target),
                        .Damage = damage,
                        .IsCritical = request.IsCritical,
                        .DamageType = request.DamageType,
                        .IsUniqueEffect = request.IsUniqueEffect,
                        .IsFlashEffectDisabled = isSplash,
                        .IsKillingHit = isKillingHit});
}

}  // namespace

void DamageSystem::Run(EcsSystems&) {
  RemoveAllEntities(*takenDamageEvents);
  for (int entity : *damageRequests) {
    Resolve(GetComponent<DamageRequest>(entity));
    Dispose(entity);
  }
  for (int entity : *instantKills) {
    const auto target = Unpack(GetComponent<InstantKillRequest>(entity).Target);
    // The amount of one only gets past the test for positive damage and is not subtracted. Dead
    // and immortal targets are left alone.
    if (target && CanBeDamaged(*target, BigDouble::One)) Kill(*target, false);
    Dispose(entity);
  }
}

void DamageSystem::Resolve(const DamageRequest& request) {
  const auto mainTarget = Unpack(request.MainTarget);
  int hits = 0;
  if (mainTarget) {
    Hit(*mainTarget, request.Damage, request, false);
    // Counts that the target still exists, not that it lost health, so an immortal one also earns
    // the owner stamina.
    ++hits;
  }
  // The lower bound also keeps `Splash` from dividing by a squared range of zero.
  if (request.Range > MinSplashRange) {
    hits += Splash(request, mainTarget ? PositionOf(*mainTarget) : request.Center,
                   mainTarget.value_or(EcsEntity::None));
  }
  if (hits > 0 && request.IsNeedToIncreaseStamina && Unpack(request.Owner)) {
    Post(IncreaseStaminaRequest{request.Owner});
  }
}

int DamageSystem::Splash(const DamageRequest& request, Vec3 center, int mainTarget) {
  const float sqrRange = request.Range * request.Range;
  TargetHelper::FindTargetsInRadius(*healthOwners, request.TargetTeamId, center, sqrRange, targetsInArea);
  // The main target has had its full hit already and must not take the splash as well.
  std::erase(targetsInArea, mainTarget);
  for (int target : targetsInArea) {
    BigDouble damage = request.Damage * request.RangeMultiplier;
    // Falls with the square of the distance: at half the range 1 - 0.25 leaves 75 percent, and at
    // the very edge nothing is left, which `Hit` ignores.
    if (request.IsDistanceBasedDamage) damage *= 1 - SqrLength(PositionOf(target) - center) / sqrRange;
    Hit(target, damage, request, true);
  }
  return static_cast<int>(targetsInArea.size());
}

}  // namespace game
