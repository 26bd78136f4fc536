/*
 * Describes the ways to pay for a shop item behind one interface, so that a shop item can hold any
 * of them and ask for its label and payment kind. These types only describe a price; none of them
 * takes the payment.
 */
#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(CostType, Coins = 0, Gems = 1, RewardedVideo = 2, Tickets = 4, Free = 5);
// The numbers differ from those of `CostType`, where `RewardedVideo` is 2 and `Free` is 5, so the
// two enums cannot be cast into each other.
NAMED_ENUM(OpenItemMethodType, Free = 0, RewardedVideo = 1, SoftMoney = 2, HardMoney = 3);

/// How a shop item is paid for.
struct BaseCostValue {
  // Needed because `BaseShopItem` owns its cost through a pointer to this base.
  virtual ~BaseCostValue() = default;

  virtual OpenItemMethodType OpenMethodType() const = 0;
  // The return type is qualified because the method's name hides the enum inside the class.
  virtual game::CostType CostType() const = 0;
  /// The price label, in rich text.
  virtual std::string GetCurrencyValue() const = 0;
};

struct CoinsCostValue final : BaseCostValue {
  OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::SoftMoney; }
  game::CostType CostType() const override { return game::CostType::Coins; }
  std::string GetCurrencyValue() const override { return {}; }

  int CoinsValue = 0;
  STORED_FIELDS(CoinsValue)
};

struct HardCurrencyCostValue final : BaseCostValue {
  OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::HardMoney; }
  game::CostType CostType() const override { return game::CostType::Gems; }
  // A value of 50 gives the icon followed by 50.
  std::string GetCurrencyValue() const override { return fmt::format("<sprite index=1> {}", Value); }

  int Value = 0;
  STORED_FIELDS(Value)
};

struct AdsCostValue final : BaseCostValue {
  OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::RewardedVideo; }
  game::CostType CostType() const override { return game::CostType::RewardedVideo; }
  std::string GetCurrencyValue() const override { return "Free"; }

  std::string AdPlacement;
  STORED_FIELDS(AdPlacement)
};

struct TicketsCostValue final : BaseCostValue {
  // Read from the data, unlike in the other costs, where the type fixes the method.
  OpenItemMethodType OpenMethodType() const override { return openMethodType; }
  game::CostType CostType() const override { return game::CostType::Tickets; }
  std::string GetCurrencyValue() const override { return std::to_string(TicketsValue); }

  int TicketsValue = 0;
  OpenItemMethodType openMethodType{};
  STORED_FIELDS(TicketsValue, openMethodType)
};

struct FreeCostValue final : BaseCostValue {
  OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::Free; }
  game::CostType CostType() const override { return game::CostType::Free; }
  std::string GetCurrencyValue() const override { return "Free"; }
};

}  // namespace game
