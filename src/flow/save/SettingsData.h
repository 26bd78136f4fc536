#pragma once

#include <string>
#include <vector>

#include "core/Shared.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "flow/data/ShopItemType.h"

namespace game {

/// The player's settings and the states of the shop's items. Its owners change it in place and then call
/// `PlayerSettingsService::SaveSettings`.
struct SettingsData {
  /// Empty until one is chosen.
  std::string SelectedLanguage;
  bool IsSoundsOn = true;
  bool IsMusicOn = true;
  bool IsVibrationOn = true;
  bool IsNotificationsEnable = false;
  bool IsRateUsAvailable = true;
  ShopItemId SelectedSkinId{};
  std::vector<ShopItemId> BoughtShopItemsIds;
  OrderedMap<ShopItemId, int> ShopItemsByAdsProgress;
  /// The items that were granted for good.
  std::vector<ShopItemType> OpenedShopItems;
  /// When each resettable item was taken.
  OrderedMap<ShopItemType, DateTime> FreeOpenedShopItemsTime;

  STORED_FIELDS(SelectedLanguage, IsSoundsOn, IsMusicOn, IsVibrationOn, IsNotificationsEnable,
                IsRateUsAvailable, SelectedSkinId, BoughtShopItemsIds, ShopItemsByAdsProgress,
                OpenedShopItems, FreeOpenedShopItemsTime)
};

}  // namespace game
