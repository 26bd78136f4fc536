#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/CurrencyType.h"
#include "engine/base/BigDouble.h"
#include "flow/data/CardTypes.h"
#include "flow/data/RewardType.h"

namespace engine {
class Sprite;
}

namespace game {

/// One thing in a chest.
struct Reward {
  virtual ~Reward() = default;
  /// Gives it to the player.
  virtual void Open() const {}

  RewardType Type{};
  const Sprite* Icon = nullptr;
  /// What is written under the icon.
  std::string Description;
};

struct CurrencyReward final : Reward {
  CurrencyReward(game::CurrencyType currencyType, BigDouble value);
  void Open() const override;

  game::CurrencyType CurrencyType;
  BigDouble Value;
};

struct CardReward final : Reward {
  void Open() const override;

  game::CardType CardType{};
  game::PassiveCardType PassiveCardType{};
  int Count = 0;
};

struct ChestReward final : Reward {
  RewardType ChestType{};
};

struct X2ProfitReward final : Reward {
  float Duration = 0;
};

/// A chest that has been rolled.
struct RewardsContainer {
  /// What the chest is claimed by; never 0.
  int Hash = 0;
  /// Its content is scripted.
  bool IsPrepared = false;
  bool HasAdditionalCard = false;
  RewardType RewardChestType{};
  std::vector<std::shared_ptr<const Reward>> Rewards;
};

}  // namespace game
