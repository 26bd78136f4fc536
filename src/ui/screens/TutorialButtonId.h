#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Names a button that the tutorial can point at.
NAMED_ENUM(TutorialButtonId, None = 0, SpawnUnit = 10, OpenUpgrades = 20);

}  // namespace game
