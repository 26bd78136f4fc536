/*
 * Carries out purchases for the different kinds of payment. Each `Buy` refuses an unavailable item
 * before taking payment or showing an ad, then opens the item and reports `OK`. Stock and free
 * purchases finish within the call, while an ad purchase lives on in an `AdPurchase` shared by the
 * ad callbacks.
 */
#include "economy/shop/Shops.h"

#include "engine/base/Tasks.h"
#include "flow/state/BuyHelper.h"
#include "sdk/ads/AdsService.h"

namespace game {
namespace {

using enum PurchaseResultState;

/// One purchase for an ad, which may hear of a close, a reward and a failure in any order.
class AdPurchase {
 public:
  AdPurchase(const BaseShopItem& item, Shop::Completion complete)
      : item(item), complete(std::move(complete)) {}

  /// Even a reward that comes after a reported failure was earned.
  void Grant() {
    // A repeated reward must not open the item twice.
    if (std::exchange(isGranted, true)) return;
    item.Open(OpenItemMethodType::RewardedVideo);
    Report(OK);
  }

  void Report(PurchaseResultState state) {
    // Ending the scope drops the failure subscription and any delayed failure. The completion is
    // emptied before it is called, so after a reported `Error` a late `Grant` still opens the item
    // but reports nothing more.
    WhileUnreported.End();
    if (const Shop::Completion once = std::exchange(complete, {})) once(state);
  }

  Scope WhileUnreported;

 private:
  const BaseShopItem& item;
  Shop::Completion complete;
  bool isGranted = false;
};

}  // namespace

bool StockShop::CanPurchase(const BaseCostValue& cost, const BaseShopItem&) const {
  return BuyHelper::IsEnoughResources(PriceOf(cost));
}

void StockShop::Buy(const BaseShopItem& item, const BaseCostValue& cost, Completion complete) {
  if (!CanPurchase(cost, item)) return complete(InsufficientFunds);
  // Checked before paying, so the player is not charged for an item that cannot be opened.
  if (!item.IsAvailable()) return complete(AlreadyPurchased);
  BuyHelper::TryBuy(PriceOf(cost));
  item.Open(cost.OpenMethodType());
  complete(OK);
}

Price CoinsShop::PriceOf(const BaseCostValue& cost) const {
  // The cast throws `std::bad_cast` if a cost claims `Coins` but is of another class.
  return {ResourceType::Gold, dynamic_cast<const CoinsCostValue&>(cost).CoinsValue};
}

Price GemsShop::PriceOf(const BaseCostValue& cost) const {
  return {ResourceType::Gem, dynamic_cast<const HardCurrencyCostValue&>(cost).Value};
}

void FreeShop::Buy(const BaseShopItem& item, const BaseCostValue& cost, Completion complete) {
  if (!item.IsAvailable()) return complete(AlreadyPurchased);
  item.Open(cost.OpenMethodType());
  complete(OK);
}

void RewardedVideoShop::Buy(const BaseShopItem& item, const BaseCostValue& cost, Completion complete) {
  AdsService& ads = Shared<AdsService>::Get();
  if (!item.IsAvailable()) return complete(AlreadyPurchased);
  if (ads.IsWaitingForRewarded()) return complete(Error);

  const auto purchase = std::make_shared<AdPurchase>(item, std::move(complete));
  const auto fail = [purchase] { purchase->Report(Error); };
  // Subscribed before the ad is requested, so a failure raised during that request is heard too.
  ads.OnRewardedVideoFailed.Subscribe(purchase->WhileUnreported, fail);
  ads.ShowRewarded(dynamic_cast<const AdsCostValue&>(cost).AdPlacement, lifetime,
                   [purchase, fail](bool isReceived) {
                     if (isReceived) return purchase->Grant();
                     // A close without a reward waits 0.5 seconds. A `Grant` within that time
                     // reports `OK` first, which leaves `fail` nothing to report.
                     Tasks::Get().Delay(purchase->WhileUnreported, LateRewardSeconds, fail);
                   });
}

}  // namespace game
