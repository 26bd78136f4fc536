/*
 * Registers the shop service and the families of shop items, costs and quests, without the
 * resource providers of RegisterEconomyTypes. Both functions write out the same families, so a new
 * kind has to be entered in each.
 */
#include "economy/RewardsTypes.h"

#include "economy/quests/QuestKinds.h"
#include "economy/shop/ShopService.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loading.h"

namespace game {

void RegisterRewardsTypes(TypeRegistry& types) {
  types.Add<ShopService>();
  types.AddFamily<BaseShopItem, CurrencyShopItem, SoftCurrencyShopItem, RewardChestShopItem>();
  types.AddFamily<BaseCostValue, CoinsCostValue, HardCurrencyCostValue, AdsCostValue, TicketsCostValue,
                  FreeCostValue>();
  types.AddFamily<BaseQuestData, CollectedResourcesQuestData, SpawnQuestData, DefeatQuestData,
                  WatchAdQuestData>();
}

}  // namespace game
