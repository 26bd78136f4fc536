#pragma once

#include "core/MinMax.h"
#include "flow/data/Price.h"

namespace game {

/// Hits on the entity drop coins. A building pays for the damage it took, anything else its `Reward`.
struct RewardOnDamage {
  bool IsOnDeathOnly = false;
  /// Where the coins appear, from the entity's position.
  MinMaxVector3 AdditionalRewardOffset;
  Price Reward;

  STORED_FIELDS(IsOnDeathOnly, AdditionalRewardOffset, Reward)
};

}  // namespace game
