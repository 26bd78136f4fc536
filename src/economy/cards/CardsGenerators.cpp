/*
 * Joins the card pool to two sources of rarity weights: the summon level, or the chest itself. The
 * pool decides which weights still count and which card is drawn.
 */
#include "economy/cards/CardsGenerators.h"

#include "economy/chests/RewardsData.h"
#include "flow/save/SaveData.h"

namespace game {

void SummonCardsGeneratorController::Init(const SaveData& save) {
  pool.Fill(save);
  UpdateWeight();
}

void SummonCardsGeneratorController::UpdateWeight() {
  // This is a copy for the level now in the save, so it has to be taken again after each level
  // change.
  rareRandomValues =
      Shared<RewardsData>::Get().SummonData().GetRareRandomValues(Shared<SaveData>::Get().SummonLevel);
}

float CardsGeneratorController::GetWeight(RewardType chestType) const {
  const RewardChestData& chest = Shared<RewardsData>::Get().RequireChestData(chestType);
  const auto cards = std::ranges::find(chest.Rewards, RewardType::Card, &RewardRandomValue::RewardType);
  // A card row weighing 40, in a chest with 0.7 of its rarity weights still available, yields 28;
  // a chest without such a row yields 0.
  return cards == chest.Rewards.end() ? 0 : pool.CalculateWeight(chest.RareEquipmentRewards) * cards->Weight;
}

DrawnCard CardsGeneratorController::GetRandomCard(RewardType chestType) {
  return {pool.Draw(Shared<RewardsData>::Get().RequireChestData(chestType).RareEquipmentRewards), 1};
}

}  // namespace game
