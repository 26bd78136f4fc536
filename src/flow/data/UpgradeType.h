/*
 * Names the upgrades by explicit numbers, with None as zero.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(UpgradeType, None = 0, FoodGenerating = 10, BaseHealth = 20);
using UpgradeTypeComparer = EnumComparer<UpgradeType>;

}  // namespace game
