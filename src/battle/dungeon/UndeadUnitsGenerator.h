#pragma once

#include "core/Prelude.h"

namespace game {

/// A place in the dungeon where the undead rise. Each such place releases the whole wave.
struct UndeadUnitsGenerator {
  /// The height, below the ground, at which they appear.
  float StartY = 0;
  /// How far across the road from this place they may appear.
  float MinZ = 0;
  float MaxZ = 0;
  /// The next group of the wave.
  int CurrentWaveIndex = 0;

  STORED_FIELDS(StartY, MinZ, MaxZ, CurrentWaveIndex)
};

}  // namespace game
