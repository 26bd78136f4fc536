/*
 * Names the game's modes with fixed numbers; `None` means no mode.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(GameMode, None = 0, Switching = 5, MainGameplay = 10, DungeonUndeadGameplay = 20,
           UnitsTest = 1000);
using GameModeComparer = EnumComparer<GameMode>;

}  // namespace game
