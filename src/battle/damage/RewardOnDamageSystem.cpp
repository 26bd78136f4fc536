/*
 * Goes through the `DamageTakenEvent`s and posts one reward request for each hit that pays. The
 * events stay in place, since `DamageSystem` removes them at its next run, so this system has to
 * run once between two runs of it.
 */
#include "battle/damage/RewardOnDamageSystem.h"

#include "battle/damage/Damage.h"
#include "battle/damage/RewardOnDamage.h"
#include "battle/session/Battlefield.h"
#include "core/spatial/Transformable.h"
#include "economy/coins/BattleReward.h"
#include "economy/eras/ErasData.h"
#include "engine/base/Log.h"
#include "flow/save/SaveData.h"

namespace game {
namespace {

const BigDouble RoundModulus = 5;

Price BuildingReward(BigDouble damage) {
  BigDouble amount = damage;
  // At era index 0 the coins equal the raw damage. The era's factor and the rounding apply from
  // index 1 on.
  if (const int eraIndex = Shared<SaveData>::Get().EnemyEraIndex; eraIndex >= 1) {
    amount = BigDouble::Round(damage * Shared<ErasData>::Get()[eraIndex].BuildingRewardFactor, RoundModulus);
  }
  LogInfo("RewardOnDamageSystem: Building reward rounded to {}", amount);
  return {ResourceType::GoldCollected, amount};
}

Price FixedReward(int entity, const RewardOnDamage& source) {
  if (source.Reward.ResourceType == ResourceType::None) {
    throw std::logic_error(fmt::format("ResourceType is None for entity {0}", entity));
  }
  return source.Reward;
}

}  // namespace

void RewardOnDamageSystem::Run(EcsSystems&) {
  for (int entity : *takenDamageEvents) {
    const auto& hit = GetComponent<DamageTakenEvent>(entity);
    const auto* source = FindComponent<RewardOnDamage>(hit.Target);
    if (!source || (source->IsOnDeathOnly && !hit.IsKillingHit)) continue;
    // The plain id will do here, because the component was just found through the packed entity.
    const int target = hit.Target.Id;
    const Price reward = Has<Building>(target) ? BuildingReward(hit.Damage) : FixedReward(target, *source);
    Post(CreateBattleRewardRequest{PositionOf(target) + source->AdditionalRewardOffset.Random(), reward});
  }
}

}  // namespace game
