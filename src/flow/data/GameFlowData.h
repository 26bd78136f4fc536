#pragma once

#include "flow/data/DataSection.h"

namespace game {

/// The scene of each game mode, by its position in the project's list.
struct GameFlowData final : DataSection {
  int FirstLevelSceneIndex = 0;
  int DungeonUndeadSceneIndex = 0;
  int UnitsTestSceneIndex = 0;
  STORED_FIELDS(FirstLevelSceneIndex, DungeonUndeadSceneIndex, UnitsTestSceneIndex)
};

}  // namespace game
