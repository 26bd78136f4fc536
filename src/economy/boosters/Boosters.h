#pragma once

#include "core/entities/Filter.h"

namespace game {

/// The player has accepted the booster or offer that the entity stands for. Its system removes the mark.
struct ApplyEvent {};

/// The offer of free food in the current battle.
struct EnergyBooster {
  int Amount = 0;
};

/// Runs while its entity is `Active`.
struct TimeSpeedEffect {
  /// In seconds of battle.
  float TimeLeft = 0;
};

/// Marks the first of the offers as accepted. A reward can come late or twice, so there may be no offer left,
/// or one that is marked already.
inline void AcceptFirst(EcsFilter& offers) {
  if (!offers.IsEmpty()) AddOrGetComponent<ApplyEvent>(offers.First());
}

}  // namespace game
