#pragma once

#include <memory>
#include <string>

#include "economy/shop/CostValues.h"
#include "engine/base/BigDouble.h"
#include "flow/data/ResourceType.h"
#include "flow/data/RewardType.h"
#include "flow/data/ShopItemType.h"

namespace engine {
class Sprite;
}

namespace game {

/// Something that the shop sells: once for good, again after a timer, or any number of times.
class BaseShopItem {
 public:
  STORED_FIELDS(ShopItemType, IsConsumable, ShopItemSprite, baseCostValue, IsResettable, ResetTimerInHour)

  virtual ~BaseShopItem() = default;

  const BaseCostValue& CostValue() const { return *baseCostValue; }
  /// It was obtained for good.
  bool IsOpen() const;
  /// It is not open, and no timer runs for it.
  bool IsAvailable() const;
  /// Grants the item, if it is available, and starts its timer.
  void Open(OpenItemMethodType method) const;

  game::ShopItemType ShopItemType{};
  bool IsConsumable = false;
  const Sprite* ShopItemSprite = nullptr;
  bool IsResettable = false;
  float ResetTimerInHour = 0;

 private:
  virtual void OpenInternal(OpenItemMethodType) const {}

  std::unique_ptr<BaseCostValue> baseCostValue;
};

class CurrencyShopItem : public BaseShopItem {
 public:
  STORED_FIELDS_EXTENDING(BaseShopItem, ResourceType, value)

  virtual BigDouble Value() const { return value; }

  game::ResourceType ResourceType{};

 private:
  void OpenInternal(OpenItemMethodType) const override;

  BigDouble value;
};

class SoftCurrencyShopItem final : public CurrencyShopItem {
 public:
  STORED_FIELDS_EXTENDING(CurrencyShopItem, minCurrencyValue)

 private:
  BigDouble minCurrencyValue;
};

/// Adds a chest and shows it.
class RewardChestShopItem final : public BaseShopItem {
 public:
  STORED_FIELDS_EXTENDING(BaseShopItem, ValueText, RewardChestType)

  /// A text key.
  std::string ValueText;
  RewardType RewardChestType{};

 private:
  void OpenInternal(OpenItemMethodType) const override;
};

}  // namespace game
