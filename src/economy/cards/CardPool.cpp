/*
 * Tracks how many copies of each card are still useful, and draws among those cards by rarity.
 * `Fill` has to run first, as it sets up the counts and the lists by rarity. Each `Draw` then
 * lowers a count and drops the card from its list at 0; once a list is empty, its rarity is
 * neither drawn nor counted as present.
 */
#include "economy/cards/CardPool.h"

#include "core/utilities/Collections.h"
#include "economy/cards/CardsData.h"
#include "flow/save/SaveData.h"

namespace game {

void CardPool::Fill(const SaveData& save) {
  const CardsData& cardsData = Shared<CardsData>::Get();
  for (const PassiveCardData& card : cardsData.PassiveCards()) {
    availablePassiveCardCounts.Add(card.PassiveCardType,
                                   cardsData.GetTotalCardsByLevels(cardsData.CardsLevelCount() - 1));
  }
  for (const PassiveCardSaveContent& saved : save.PassiveCardsProgress) {
    // With level costs of 2, 4 and 0 a card starts at 6; saved at level 1 with 3 copies, it has
    // used 2 + 3 and keeps 1.
    availablePassiveCardCounts[saved.PassiveCardType] -=
        cardsData.GetTotalCardsByLevels(saved.Level - 1) + saved.Count;
  }
  for (const PassiveCardData& card : cardsData.PassiveCards()) {
    // The list is made even when it stays empty: `CalculateWeight` then still counts the rarity in
    // the total, so weights of 70 and 30 with the second used up give 0.7.
    std::vector<PassiveCardType>& ofRarity = raritySet.GetOrAdd(card.RarityType);
    if (availablePassiveCardCounts[card.PassiveCardType] > 0) ofRarity.push_back(card.PassiveCardType);
  }
}

float CardPool::CalculateWeight(const std::vector<RareRandomValue>& weights) const {
  float total = 0;
  float present = 0;
  for (const RareRandomValue& row : weights) {
    if (raritySet.Contains(row.RarityType)) total += row.Weight;
    if (HasCardsOf(row.RarityType)) present += row.Weight;
  }
  return total > 0 ? present / total : 0;
}

PassiveCardType CardPool::Draw(std::vector<RareRandomValue> weights) {
  std::erase_if(weights, [this](const RareRandomValue& row) { return !HasCardsOf(row.RarityType); });
  const RarityType rarity =
      PickByWeight(weights, TotalWeight(weights), &RareRandomValue::RarityType, RarityType::None);
  if (rarity == RarityType::None) throw std::logic_error("There is no card left to draw");

  const PassiveCardType card = ListExtensions::GetRandomElement(raritySet[rarity]);
  if (--availablePassiveCardCounts[card] <= 0) std::erase(raritySet[rarity], card);
  return card;
}

bool CardPool::HasCardsOf(RarityType rarity) const {
  const std::vector<PassiveCardType>* cards = raritySet.Find(rarity);
  return cards && !cards->empty();
}

}  // namespace game
