#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/shop/Shops.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace game {

class GameAnalyticsService;
class RuntimeData;

struct PurchaseResult {
  PurchaseResultState purchaseResultState{};
  const BaseCostValue* cost = nullptr;
  const BaseShopItem* shopContentItem = nullptr;
};

/// Holds the shop's items, routes each purchase to the shop of its cost, and runs the items' reset timers.
class ShopService final : public Component {
 public:
  using Completion = std::function<void(const PurchaseResult&)>;

  STORED_FIELDS(resourcePath)

  void Init();
  bool IsInit() const { return isInit; }

  bool CanPurchase(const BaseCostValue& cost, const BaseShopItem& item) const;
  /// `onComplete` is called exactly once, now or after an ad, unless its owner has ended by then. An item
  /// that is open, or whose timer runs, is refused as already purchased.
  void BuyProduct(const BaseShopItem& item, const BaseCostValue& cost, const Trackable& owner,
                  Completion onComplete = {});

  bool IsShopItemOpen(const BaseShopItem& item) const { return item.IsOpen(); }
  bool IsShopItemResets(const BaseShopItem& item) const {
    return TimeShopItemsSet.Contains(item.ShopItemType);
  }
  /// Zero when no timer runs.
  TimeSpan GetFreeShopItemTimer(ShopItemType type) const;

  /// Throws when the item's timer already runs.
  void RegisterTimeShopItem(const BaseShopItem& item);
  void UnregisterFreeShopItem(ShopItemType type);
  /// Counts one watched ad towards a skin.
  void UpdateShopItemsByAdsProgress(ShopItemId id);

  /// A timer has run out.
  Event<> OnResetFreeShopItem;
  OrderedMap<ShopItemType, const BaseShopItem*> ShopItemsSet;
  /// What remains of each running timer.
  OrderedMap<ShopItemType, TimeSpan> TimeShopItemsSet;

 private:
  void OnFrame() override;
  void OnAppPause(bool isPaused) override;

  void LoadShopItems();
  /// Sets the timers by the wall clock, which alone knows of the time that passed without frames.
  void RestoreTimers();
  Shop* FindShop(CostType costType) const;

  bool isInit = false;
  std::string resourcePath = "Data/ShopItems";
  std::vector<std::unique_ptr<BaseShopItem>> shopItems;
  std::vector<std::unique_ptr<Shop>> shops;
};

/// Holds what a shop for resources would work with.
class ResourcesShopService {
 public:
  void Init(RuntimeData& data) { runtimeData = &data; }

 private:
  RuntimeData* runtimeData = nullptr;
  Ref<GameAnalyticsService> analyticsService;
};

}  // namespace game
