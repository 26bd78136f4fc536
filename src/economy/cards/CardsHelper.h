#pragma once

#include <optional>

#include "economy/cards/CardsService.h"
#include "flow/state/BuyHelper.h"

namespace game {

/// A card's next level costs copies of the card, and no resource.
namespace CardsHelper {

inline std::optional<Price> TryGetNextLevelPrice(PassiveCardType) { return Price::Empty; }

inline bool TryBuyCardUpgrade(PassiveCardType type) {
  const std::optional<Price> price = TryGetNextLevelPrice(type);
  return price && (price->IsEmpty() || BuyHelper::TryBuy(*price));
}

inline bool CanBuyPassiveCardUpgrade(PassiveCardType type) {
  return Shared<CardsService>::Get().CanUpgradeLevel(type);
}

}  // namespace CardsHelper

}  // namespace game
