#pragma once

#include <vector>

#include "economy/cards/SummonData.h"
#include "engine/base/OrderedMap.h"

namespace game {

struct SaveData;

/// The copies that each card can still use on its way to the top level.
class CardPool {
 public:
  /// From the card table, less what the save has already collected.
  void Fill(const SaveData& save);

  /// The share of the weights, from 0 to 1, whose rarities still have a card to give.
  float CalculateWeight(const std::vector<RareRandomValue>& weights) const;
  /// Takes one copy: a rarity by weight, then any of its cards. Throws when `CalculateWeight` gives 0.
  PassiveCardType Draw(std::vector<RareRandomValue> weights);

 private:
  bool HasCardsOf(RarityType rarity) const;

  OrderedMap<PassiveCardType, int> availablePassiveCardCounts;
  OrderedMap<RarityType, std::vector<PassiveCardType>> raritySet;
};

}  // namespace game
