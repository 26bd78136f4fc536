/*
 * Decides whether a shop item can be obtained, and grants it. `Open` first records the item as
 * taken, by a timer or in the settings, then asks for a save, reports the event and lets the
 * subclass give the content. It does not charge the price, which is left to the caller.
 */
#include "economy/shop/ShopItems.h"

#include "core/entities/EntityExtensions.h"
#include "core/utilities/Collections.h"
#include "economy/chests/ChestRewardsService.h"
#include "economy/shop/ShopService.h"
#include "engine/base/Strings.h"
#include "flow/save/PlayerSettingsService.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/RuntimeData.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/screens/UiService.h"

namespace game {

bool BaseShopItem::IsOpen() const {
  return Contains(Shared<SettingsData>::Get().OpenedShopItems, ShopItemType);
}

bool BaseShopItem::IsAvailable() const {
  return !IsOpen() && !Shared<ShopService>::Get().IsShopItemResets(*this);
}

void BaseShopItem::Open(OpenItemMethodType method) const {
  if (!IsAvailable()) return;
  // A timer wins over `IsConsumable`. An item with neither flag is listed as open for good, and a
  // plain consumable leaves no record, so it stays available.
  if (IsResettable) {
    Shared<ShopService>::Get().RegisterTimeShopItem(*this);
  } else if (!IsConsumable) {
    Shared<SettingsData>::Get().OpenedShopItems.push_back(ShopItemType);
    Shared<PlayerSettingsService>::Get().SaveSettings();
  }
  // The settings already hold the item as taken, so what it gave must not wait for the autosave.
  if (IsResettable || !IsConsumable) Post(SaveProgressRequest{});

  Shared<GameAnalyticsService>::Get().SendEvent(
      fmt::format("{}_{}", AnalyticKeys::BuyShopItem, ToLower(ToString(ShopItemType))));
  OpenInternal(method);
}

void CurrencyShopItem::OpenInternal(OpenItemMethodType) const {
  Shared<RuntimeData>::Get().IncrementResourceValue(ResourceType, Value());
}

void RewardChestShopItem::OpenInternal(OpenItemMethodType) const {
  // Added before the screen changes, so the chest is there when it opens.
  Shared<ChestRewardsService>::Get().AddRewardChest(RewardChestType, 1);
  Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::RewardChest);
}

}  // namespace game
