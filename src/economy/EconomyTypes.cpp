/*
 * Registers the shop service, the providers for resource generators and rewards, and three
 * families of types: shop items, costs and quests. In each family the base type comes first and
 * its concrete kinds follow, so a new kind belongs in the list of its base.
 */
#include "economy/EconomyTypes.h"

#include "core/entities/ComponentProvider.h"
#include "economy/coins/BattleReward.h"
#include "economy/quests/QuestKinds.h"
#include "economy/resources/ResourceGenerator.h"
#include "economy/shop/ShopService.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loading.h"

namespace game {

void RegisterEconomyTypes(TypeRegistry& types) {
  types.Add<ShopService>();
  AddProviders<ResourceGenerator, RewardResource>(types);
  types.AddFamily<BaseShopItem, CurrencyShopItem, SoftCurrencyShopItem, RewardChestShopItem>();
  types.AddFamily<BaseCostValue, CoinsCostValue, HardCurrencyCostValue, AdsCostValue, TicketsCostValue,
                  FreeCostValue>();
  types.AddFamily<BaseQuestData, CollectedResourcesQuestData, SpawnQuestData, DefeatQuestData,
                  WatchAdQuestData>();
}

}  // namespace game
