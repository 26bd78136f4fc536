/*
 * Identifies screens for UiService, with None for no current screen. The values are explicit
 * because UiScreen stores one, and inserting a name must not shift them.
 */
#pragma once

#include "engine/base/Enum.h"

namespace game {

NAMED_ENUM(UiScreenType, None = 0, LevelsMap = 10, OpenResource = 15, RewardChest = 200, CardItem = 210,
           CardItemUpdate = 211, Result = 220, DungeonResult = 221, OfflineReward = 250, FreeCash = 300,
           X2Profit = 301, EnterDungeon = 400, FailDungeon = 401, TotalCardsEffects = 900, SummonInfo = 910,
           InterstitialShow = 1000, ManualInterstitialShow = 1010, Settings = 1050);

}  // namespace game
