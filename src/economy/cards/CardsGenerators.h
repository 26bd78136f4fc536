#pragma once

#include <vector>

#include "economy/cards/CardPool.h"
#include "flow/data/RewardType.h"

namespace game {

struct DrawnCard {
  PassiveCardType Type{};
  int Count = 0;
};

/// Decides which cards chests give.
class ICardsGeneratorController {
 public:
  virtual ~ICardsGeneratorController() = default;

  virtual void Init(const SaveData& save) = 0;
  /// The weight of a card among the chest's rewards; 0 once no card can use another copy.
  virtual float GetWeight(RewardType chestType) const = 0;
  /// The summon level has changed.
  virtual void UpdateWeight() = 0;
  virtual DrawnCard GetRandomCard(RewardType chestType) = 0;
};

/// Draws by the rarity weights of the player's summon level, whatever the chest.
class SummonCardsGeneratorController final : public ICardsGeneratorController {
 public:
  void Init(const SaveData& save) override;
  float GetWeight(RewardType) const override { return pool.CalculateWeight(rareRandomValues); }
  void UpdateWeight() override;
  DrawnCard GetRandomCard(RewardType) override { return {pool.Draw(rareRandomValues), 1}; }

 private:
  CardPool pool;
  std::vector<RareRandomValue> rareRandomValues;
};

/// Draws by each chest's own rarity weights.
class CardsGeneratorController final : public ICardsGeneratorController {
 public:
  void Init(const SaveData& save) override { pool.Fill(save); }
  float GetWeight(RewardType chestType) const override;
  void UpdateWeight() override {}
  DrawnCard GetRandomCard(RewardType chestType) override;

 private:
  CardPool pool;
};

}  // namespace game
