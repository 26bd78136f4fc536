#pragma once

#include "engine/tween/Tween.h"
#include "flow/data/Price.h"

namespace game {

/// Drops a coin that is worth `Reward`.
struct CreateBattleRewardRequest {
  Vec3 VisualSpawnPosition;
  Price Reward;
};

/// A coin, which is credited when it reaches the counter.
struct RewardResource {
  Price Reward;
  /// The flight to the counter; empty until the coin has landed.
  Tween MoveSequence;

  STORED_FIELDS(Reward)
};

}  // namespace game
