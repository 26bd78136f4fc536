#pragma once

#include "flow/data/ResourceType.h"

namespace game {

/// Adds to a stock during a battle, one unit at a time.
struct ResourceGenerator {
  game::ResourceType ResourceType{};
  /// Nothing is added to a stock this large.
  int MaxValue = 0;
  /// The seconds that one unit takes, and those that have passed since the last.
  float GeneratingTime = 0;
  float CurrentGeneratingTime = 0;

  STORED_FIELDS(ResourceType, MaxValue, GeneratingTime, CurrentGeneratingTime)
};

/// Restarts every generator, and sets the food to what the player's era starts with, or to none.
struct ResetAllResourceGeneratorsRequest {
  bool IsIgnoringStartResources = false;
};

}  // namespace game
