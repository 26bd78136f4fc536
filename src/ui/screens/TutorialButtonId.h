#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Names a button that the tutorial can point at.
NAMED_ENUM(TutorialButtonId, None = 0, OpenBattle = 4, StartBattle = 5, SpawnUnit = 10, OpenUpgrades = 20,
           OpenEvolutions = 30, Evolve = 31, OpenBank = 40, TakeChest = 41, OpenDungeons = 50,
           ChooseDungeon = 51);

using TutorialButtonIdComparer = engine::EnumComparer<TutorialButtonId>;

}  // namespace game
