#pragma once

#include <memory>

#include "economy/cards/CardsData.h"
#include "economy/cards/CardsGenerators.h"
#include "economy/chests/Reward.h"
#include "engine/base/Event.h"
#include "flow/save/SaveContents.h"

namespace game {

/// The card has been opened or has risen a level.
struct ApplyCardEffectRequest {
  PassiveCardType CardType{};
};

/// Owns the level and the copies of every passive card, and the summon level that collecting them raises.
class CardsService {
 public:
  void Init();

  bool IsTopLevel(PassiveCardType type) const;
  /// The card has the copies for a next level.
  bool CanUpgradeLevel(PassiveCardType type) const;
  bool AnyCardAvailableForUpgrade() const;
  bool HasCards() const;
  /// Does nothing unless `CanUpgradeLevel`.
  void UpgradeCardLevel(PassiveCardType type);

  /// The first copy opens the card. Every reward counts one summon point.
  void AddCardReward(const CardReward& reward);
  /// Gains at most one level.
  void AddSummonProgress(int points);

  float GetRandomWeight(RewardType chestType) const { return cardsGeneratorController->GetWeight(chestType); }
  /// Draws a card.
  CardReward GetCardReward(RewardType chestType);
  CardReward GetCardReward(PassiveCardType type, int count) const;

  Event<> OnAddCard;
  Event<PassiveCardType> OnCardUpdateLevel;
  /// Both hold every card, opened or not, in the table's order.
  OrderedMap<PassiveCardType, const PassiveCardData*> PassiveCardsSetByType;
  OrderedMap<PassiveCardType, PassiveCardSaveContent> PassiveCardsProgress;

 private:
  bool isInit = false;
  OrderedMap<RarityType, std::vector<PassiveCardType>> raritySet;
  std::unique_ptr<ICardsGeneratorController> cardsGeneratorController;
};

}  // namespace game
