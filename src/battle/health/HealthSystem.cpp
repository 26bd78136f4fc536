/*
 * Applies the queued changes of health once a frame, in a fixed order: heals, new maxima, resets,
 * then recovery. Each request is an entity of its own, disposed of once handled even if its target
 * is gone. A `HealedEvent` stays until the next run begins, which gives other systems a frame to
 * read it.
 */
#include "battle/health/HealthSystem.h"

#include "battle/health/Health.h"
#include "core/lifecycle/Lifecycle.h"

namespace game {
namespace {

bool TryHeal(int entity, BigDouble amount) {
  if (amount <= BigDouble::Zero || Has<Dead>(entity)) return false;
  auto& health = GetComponent<Health>(entity);
  // At 90 of 100, a heal of 25 ends at 100. A target that is already full still counts as healed.
  health.CurrentHealth = std::min(health.CurrentHealth + amount, health.MaxHealth);
  return true;
}

void Fill(Health& health) { health.CurrentHealth = health.MaxHealth; }

void SetMaximum(Health& health, BigDouble maximum) {
  // Must come before the old maximum is overwritten. Raising 100 to 150 turns 40 into 90; lowering
  // 100 to 60 turns 80 into 60.
  if (maximum > health.MaxHealth) health.CurrentHealth += maximum - health.MaxHealth;
  health.MaxHealth = maximum;
  health.CurrentHealth = BigDouble::Clamp(health.CurrentHealth, BigDouble::Zero, maximum);
}

}  // namespace

void HealthSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  for (int entity : *healthOwners) Fill(GetComponent<Health>(entity));
}

void HealthSystem::Run(EcsSystems&) {
  RemoveAllEntities(*healedEvents);
  ProcessHealRequests();
  ProcessMaxHealthRequests();
  // Resets follow the new maxima, so a target with both in one frame is filled to the new one.
  ProcessResetRequests();
  for (int entity : *recoveringOwners) {
    // Recovery ignores the result and posts no `HealedEvent`.
    TryHeal(entity, GetComponent<HealthRecovery>(entity).RecoveryPerSecond * FrameTime());
  }
}

void HealthSystem::ProcessHealRequests() {
  for (int entity : *healRequests) {
    const auto& request = GetComponent<HealRequest>(entity);
    const auto target = Unpack(request.Target);
    if (target && TryHeal(*target, request.Heal)) Post(HealedEvent{request.Target, request.Heal});
    Dispose(entity);
  }
}

void HealthSystem::ProcessMaxHealthRequests() {
  for (int entity : *maxHealthRequests) {
    const auto& request = GetComponent<UpdateMaxHealthRequest>(entity);
    if (auto* health = FindComponent<Health>(request.Target)) SetMaximum(*health, request.NewMaxHealth);
    Dispose(entity);
  }
}

void HealthSystem::ProcessResetRequests() {
  for (int entity : *resetRequests) {
    if (auto* health = FindComponent<Health>(GetComponent<ResetHealthRequest>(entity).Target)) Fill(*health);
    Dispose(entity);
  }
}

}  // namespace game
