#pragma once

#include "core/Prelude.h"

namespace game {

/// An object at which the waves appear, on the side of its `Team`.
struct EnemyUnitsGenerator {
  /// The spawn point that fires next.
  int CurrentWaveIndex = 0;

  STORED_FIELDS(CurrentWaveIndex)
};

struct ResetAllEnemyUnitsGeneratorsRequest {};

}  // namespace game
