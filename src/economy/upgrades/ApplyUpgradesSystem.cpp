/*
 * Applies the stored upgrade levels to the entities in battle, first for all upgrades in `Init`
 * and then for each `ApplyUpgradeRequest` found in a run. A request names just the type; the level
 * is read from `RuntimeData`, so it must be raised before the request is handled.
 */
#include "economy/upgrades/ApplyUpgradesSystem.h"

#include "battle/health/Health.h"
#include "battle/session/Battlefield.h"
#include "core/spatial/Team.h"
#include "economy/resources/ResourceGenerator.h"
#include "economy/upgrades/ApplyUpgradeRequest.h"
#include "economy/upgrades/UpgradesData.h"
#include "flow/state/RuntimeData.h"

namespace game {

void ApplyUpgradesSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  for (const auto& [type, level] : Shared<RuntimeData>::Get().UpgradeLevels) ApplyUpgrade(type, level);
}

void ApplyUpgradesSystem::ApplyBoughtUpgrades() {
  for (int request : *requests) {
    const UpgradeType type = GetComponent<ApplyUpgradeRequest>(request).UpgradeType;
    if (const int* level = Shared<RuntimeData>::Get().UpgradeLevels.Find(type)) ApplyUpgrade(type, *level);
    // Disposed even when the type has no stored level, so a request is handled once.
    Dispose(request);
  }
}

void ApplyUpgradesSystem::ApplyUpgrade(UpgradeType type, int level) {
  if (type == UpgradeType::FoodGenerating) ApplyFoodGenerating(level);
  if (type == UpgradeType::BaseHealth) ApplyBaseHealth(level);
}

void ApplyUpgradesSystem::ApplyFoodGenerating(int level) {
  const EraId era = Shared<RuntimeData>::Get().PlayerEraId();
  const BigDouble foodPerSecond = Shared<UpgradesData>::Get().GetFoodGeneratingUpgradeData(era)[level];
  for (int entity : *generators) {
    auto& generator = GetComponent<ResourceGenerator>(entity);
    if (generator.ResourceType != ResourceType::Food) continue;
    // The table holds a rate but the generator wants an interval: 4 food a second becomes 0.25
    // seconds.
    generator.GeneratingTime = static_cast<float>((1 / foodPerSecond).ToDouble());
  }
}

void ApplyUpgradesSystem::ApplyBaseHealth(int level) {
  const auto& runtimeData = Shared<RuntimeData>::Get();
  const BigDouble base =
      Shared<UpgradesData>::Get().GetBaseHealthUpgradeData(runtimeData.PlayerEraId())[level];
  const BigDouble maxHealth = base * runtimeData.CardFactor(PassiveCardEffectType::BaseHealth);
  for (int building : *buildings) {
    if (!TeamHelper::IsInTeam(building, TeamId::Player)) continue;
    // Buildings already at the target get no request. For example, a base of 100 with a card
    // factor of 1.5 posts 150 once, and applying it again posts nothing after the maximum has
    // changed.
    if (GetComponent<Health>(building).MaxHealth == maxHealth) continue;
    Post(UpdateMaxHealthRequest{Pack(building), maxHealth});
  }
}

}  // namespace game
