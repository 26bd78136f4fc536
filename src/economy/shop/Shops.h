#pragma once

#include <functional>

#include "economy/shop/ShopItems.h"
#include "flow/data/Price.h"

namespace game {

NAMED_ENUM(PurchaseResultState, None = 0, OK = 1, Error = 2, InsufficientFunds = 3, AlreadyPurchased = 4);

/// Takes one kind of payment.
class Shop {
 public:
  using Completion = std::function<void(PurchaseResultState)>;

  virtual ~Shop() = default;

  virtual game::CostType CostType() const = 0;
  virtual bool CanPurchase(const BaseCostValue&, const BaseShopItem&) const { return true; }
  /// Calls `complete` exactly once, now or later.
  virtual void Buy(const BaseShopItem& item, const BaseCostValue& cost, Completion complete) = 0;
};

/// A shop that is paid from the player's stock.
class StockShop : public Shop {
 public:
  bool CanPurchase(const BaseCostValue& cost, const BaseShopItem&) const override;
  void Buy(const BaseShopItem& item, const BaseCostValue& cost, Completion complete) override;

 private:
  virtual Price PriceOf(const BaseCostValue& cost) const = 0;
};

class CoinsShop final : public StockShop {
  game::CostType CostType() const override { return game::CostType::Coins; }
  Price PriceOf(const BaseCostValue& cost) const override;
};

class GemsShop final : public StockShop {
  game::CostType CostType() const override { return game::CostType::Gems; }
  Price PriceOf(const BaseCostValue& cost) const override;
};

class FreeShop final : public Shop {
  game::CostType CostType() const override { return game::CostType::Free; }
  void Buy(const BaseShopItem& item, const BaseCostValue& cost, Completion complete) override;
};

/// Nothing is sold for tickets; they stand in for ads.
class TicketsShop final : public Shop {
  game::CostType CostType() const override { return game::CostType::Tickets; }
  void Buy(const BaseShopItem&, const BaseCostValue&, Completion complete) override {
    complete(PurchaseResultState::Error);
  }
};

class RewardedVideoShop final : public Shop {
  /// An ad may close before its reward arrives, so a close counts as a failure only after this long.
  static constexpr double LateRewardSeconds = 0.5;

  game::CostType CostType() const override { return game::CostType::RewardedVideo; }
  void Buy(const BaseShopItem& item, const BaseCostValue& cost, Completion complete) override;

  Scope lifetime;
};

}  // namespace game
