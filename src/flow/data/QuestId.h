/*
 * Names the quests, grouped by tens.
 */
#pragma once

#include "core/Prelude.h"

namespace game {

// The order differs between groups: ranged 21 precedes melee 22, but melee 31 precedes ranged 32.
NAMED_ENUM(QuestId, None = 0, CollectGold = 1, CollectMeat = 2, WatchAd = 10, SpawnAny = 20, SpawnRanged = 21,
           SpawnMelee = 22, SpawnHeavy = 23, DefeatAny = 30, DefeatMelee = 31, DefeatRanged = 32,
           DefeatHeavy = 33);

using QuestIdComparer = EnumComparer<QuestId>;

}  // namespace game
