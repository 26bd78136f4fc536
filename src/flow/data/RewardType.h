/*
 * Names the kinds of reward, leaving gaps between the numbers of each group.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(RewardType, None = 0, SoftCurrency = 10, HardCurrency = 20, WoodChest = 100, SilverChest = 110,
           GoldChest = 120, Equipment = 200, Card = 210, Experience = 300);

}  // namespace game
