/*
 * Drives the abilities of all units, frame by frame. Each frame the target index is rebuilt, then
 * each unit picks an ability and executes it. A list's order is its priority.
 */
#include "battle/abilities/AbilitiesSystem.h"

#include "battle/abilities/UnitAbilitiesData.h"
#include "battle/health/Health.h"
#include "core/lifecycle/Lifecycle.h"

namespace game {
namespace {

void Choose(int entity, AbilitiesOwner& owner) {
  const auto& abilities = owner.AbilitiesList->Abilities;
  const auto chosen =
      std::ranges::find_if(abilities, [&](const auto& ability) { return ability->IsAvailable(entity); });
  // An ability that is chosen again just goes on, without another `OnStart`.
  if (chosen == abilities.end() || chosen->get() == owner.CurrentAbility) return;
  // The old ability must leave before the new one starts, or its clean-up, such as restoring mass
  // and clip speed, would undo the new one's settings.
  if (owner.CurrentAbility) owner.CurrentAbility->OnExit(entity);
  (*chosen)->OnStart(entity);
  owner.CurrentAbility = chosen->get();
}

}  // namespace

void AbilitiesSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  Shared<TargetIndex>::Set(targets, *this);
  for (const auto& [type, list] : Shared<UnitAbilitiesData>::Get().Lists) list->Init();
}

void AbilitiesSystem::Run(EcsSystems&) {
  // Must come before the loop, as abilities query the index both when asked and when executed.
  targets.Rebuild(*healthOwnersFilter);
  for (int entity : *abilitiesOwnersFilter) {
    auto& owner = GetComponent<AbilitiesOwner>(entity);
    Choose(entity, owner);
    if (owner.CurrentAbility) owner.CurrentAbility->Execute(entity);
  }
}

void AbilitiesSystem::Destroy(EcsSystems&) {
  for (int entity : *abilitiesOwnersFilter) {
    auto& owner = GetComponent<AbilitiesOwner>(entity);
    if (const Ability* current = std::exchange(owner.CurrentAbility, nullptr)) current->OnExit(entity);
    // Includes abilities that the unit never started.
    for (const auto& ability : owner.AbilitiesList->Abilities) ability->CleanUp(entity);
  }
}

}  // namespace game
