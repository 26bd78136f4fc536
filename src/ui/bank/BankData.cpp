/*
 * Decides what a bank slot can sell at the moment, by asking the shop and the remote configuration
 * anew on each call.
 */
#include "ui/bank/BankData.h"

#include <algorithm>

#include "core/Shared.h"
#include "economy/shop/ShopService.h"
#include "flow/remote/RemoteConfigsService.h"

namespace game {
namespace {

bool IsSwitchedOff(ShopItemType type) {
  // Compares by enum order, so the offline rewards must stay next to each other in ShopItemType.
  const bool isOfflineReward = type >= ShopItemType::OfflineReward1 && type <= ShopItemType::OfflineReward3;
  return isOfflineReward && !Shared<RemoteConfigsService>::Get().IsOfflineRewardEnabled();
}

}  // namespace

const BaseShopItem* BankCellItemData::FindOffer() const {
  const ShopService& shop = Shared<ShopService>::Get();
  for (ShopItemType type : ShopItemTypes) {
    // Find gives a pointer to the stored pointer, or null for an unknown type, which is skipped.
    const auto* item = shop.ShopItemsSet.Find(type);
    if (item && !shop.IsShopItemOpen(**item) && !IsSwitchedOff(type)) return *item;
  }
  return nullptr;
}

bool BankCellData::HasOffers() const {
  return std::ranges::any_of(BankCellItemDatas, [](const auto& slot) { return slot.FindOffer() != nullptr; });
}

}  // namespace game
