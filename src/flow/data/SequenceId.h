/*
 * Names the sequences by explicit numbers, with None as the zero value.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(SequenceId, None = 0, SpawnUnit = 10, OpenUpgrades = 20, BuyUpgrades = 21, OpenEvolutions = 30,
           OpenBank = 40, OpenDungeons = 50);

}  // namespace game
