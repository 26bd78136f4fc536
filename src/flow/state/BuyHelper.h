#pragma once

#include "flow/state/RuntimeData.h"

/// Pays prices from the player's stock.
namespace game::BuyHelper {

inline bool IsEnoughResources(const Price& price) {
  return Shared<RuntimeData>::Get().CanDecrementResourceValue(price.ResourceType, price.Amount);
}

/// Changes nothing when the stock is short.
inline bool TryBuy(const Price& price) {
  return Shared<RuntimeData>::Get().TryDecrementResourceValue(price.ResourceType, price.Amount);
}

}  // namespace game::BuyHelper
