/*
 * Loads the shop items from JSON documents, hands each purchase to the shop matching its cost
 * type, and counts down the items' reset timers. Each timer exists twice: as remaining time in
 * `TimeShopItemsSet` and as the moment of taking in the saved settings. Frames shorten the first,
 * while start and resume recompute it from the second. `Init` has to run before purchases, since
 * without it there are no shops to find.
 */
#include "economy/shop/ShopService.h"

#include "core/utilities/Collections.h"
#include "economy/shop/ShopData.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/platform/WallClock.h"
#include "flow/save/PlayerSettingsService.h"

namespace game {
namespace {

SettingsData& Settings() { return Shared<SettingsData>::Get(); }

void SaveSettings() { Shared<PlayerSettingsService>::Get().SaveSettings(); }

}  // namespace

void ShopService::Init() {
  // A second call does nothing; it would otherwise load the same items and add their types again.
  if (std::exchange(isInit, true)) return;
  shops.push_back(std::make_unique<CoinsShop>());
  shops.push_back(std::make_unique<GemsShop>());
  shops.push_back(std::make_unique<RewardedVideoShop>());
  shops.push_back(std::make_unique<FreeShop>());
  // Items come before timers, because `RestoreTimers` walks `ShopItemsSet`.
  LoadShopItems();
  RestoreTimers();
}

void ShopService::LoadShopItems() {
  const std::string folder = "Resources/" + resourcePath;
  for (const std::string& name : Assets::Get().List(folder, ".json")) {
    const Json document = Assets::Get().ReadDocument(fmt::format("{}/{}.json", folder, name));
    if (const Json& cost = document["baseCostValue"]; cost.IsNull()) cost.Fail("expected a cost");
    const auto& item = shopItems.emplace_back(Read<std::unique_ptr<BaseShopItem>>(document));
    // The map borrows what `shopItems` owns. Growth of that vector moves the owning pointers, not
    // the items, so these addresses stay valid.
    ShopItemsSet.Add(item->ShopItemType, item.get());
  }
}

void ShopService::RestoreTimers() {
  for (const auto& [type, item] : ShopItemsSet) {
    const DateTime* taken = Settings().FreeOpenedShopItemsTime.Find(type);
    if (!item->IsResettable || !taken) continue;

    // A clock that was set back must not make the wait longer than the whole timer.
    const DateTime takenUtc = taken->Kind() == DateTimeKind::Local ? taken->ToUniversalTime() : *taken;
    const TimeSpan passed = std::max(UtcNow() - takenUtc, TimeSpan{});
    // With a 24-hour timer, an item taken 5 hours ago has 19 hours left. One taken 25 hours ago
    // gives -1 hour and is unregistered below.
    const TimeSpan remaining = TimeSpan::FromHours(item->ResetTimerInHour) - passed;
    if (remaining >= TimeSpan{}) {
      TimeShopItemsSet.Set(type, remaining);
    } else {
      UnregisterFreeShopItem(type);
    }
  }
}

void ShopService::OnAppPause(bool isPaused) {
  // Frames do nothing while the engine is paused, so the countdown has to catch up on resume.
  if (!isPaused) RestoreTimers();
}

void ShopService::OnFrame() {
  for (const auto& [type, item] : ShopItemsSet) {
    TimeSpan* remaining = TimeShopItemsSet.Find(type);
    if (!remaining) continue;
    *remaining = *remaining - TimeSpan::FromSeconds(UnscaledFrameTime());
    // `remaining` points into the map that this call removes from, so it must not be used
    // afterwards.
    if (*remaining < TimeSpan{}) UnregisterFreeShopItem(type);
  }
}

Shop* ShopService::FindShop(CostType costType) const {
  const auto found = std::ranges::find(shops, costType, &Shop::CostType);
  return found == shops.end() ? nullptr : found->get();
}

bool ShopService::CanPurchase(const BaseCostValue& cost, const BaseShopItem& item) const {
  const Shop* shop = FindShop(cost.CostType());
  return shop && shop->CanPurchase(cost, item);
}

void ShopService::BuyProduct(const BaseShopItem& item, const BaseCostValue& cost, const Trackable& owner,
                             Completion onComplete) {
  // `item` and `cost` are captured by reference and must outlive the purchase, which for an ad can
  // end long after this method returns.
  const auto complete = [&item, &cost, life = owner.Life(),
                         onComplete = std::move(onComplete)](PurchaseResultState state) {
    if (onComplete && life.IsValid()) onComplete({state, &cost, &item});
  };
  Shop* shop = FindShop(cost.CostType());
  // A cost type without a shop in `shops`, such as `Tickets`, ends here as `Error`.
  shop ? shop->Buy(item, cost, complete) : complete(PurchaseResultState::Error);
}

TimeSpan ShopService::GetFreeShopItemTimer(ShopItemType type) const {
  const TimeSpan* remaining = TimeShopItemsSet.Find(type);
  return remaining ? *remaining : TimeSpan{};
}

void ShopService::RegisterTimeShopItem(const BaseShopItem& item) {
  // `Add` goes first: if it throws for a running timer, the saved time is left untouched.
  TimeShopItemsSet.Add(item.ShopItemType, TimeSpan::FromHours(item.ResetTimerInHour));
  Settings().FreeOpenedShopItemsTime.Set(item.ShopItemType, UtcNow());
  SaveSettings();
}

void ShopService::UnregisterFreeShopItem(ShopItemType type) {
  TimeShopItemsSet.Remove(type);
  Settings().FreeOpenedShopItemsTime.Remove(type);
  SaveSettings();
  // Raised last, so that handlers find the timer already gone.
  OnResetFreeShopItem.Raise();
}

void ShopService::UpdateShopItemsByAdsProgress(ShopItemId id) {
  SettingsData& settings = Settings();
  if (Contains(settings.BoughtShopItemsIds, id)) return;
  const int adsCount = Shared<ShopData>::Get().SkinsByAdsPrices[id].AdsCount;
  // With an `AdsCount` of 3, a count of 2 becomes 3 here: the progress entry is dropped and the
  // skin is recorded as bought.
  if (++settings.ShopItemsByAdsProgress.GetOrAdd(id) >= adsCount) {
    settings.ShopItemsByAdsProgress.Remove(id);
    settings.BoughtShopItemsIds.push_back(id);
  }
  SaveSettings();
}

}  // namespace game
