#pragma once

#include "engine/base/Enum.h"

namespace game {

/// Names a HUD element. The numbers are stored in the save file.
NAMED_ENUM(HudElementType, None = 0, SettingsButton = 1, DebugView = 10, TutorialHint = 20,
           TutorialFinger = 21, BattleNumber = 30, EvolutionProgress = 40, ControlPanel = 110, Cards = 115,
           Upgrades = 120, StartBattle = 122, Offers = 130, Bank = 140, LevelMapButton = 150, LevelMap = 151,
           Dungeons = 160, LeaveDungeon = 162, DungeonEnemiesDefeated = 163, DialogBubble = 300,
           BattlePanel = 500, QuestsPanel = 600, QuestsButton = 601, DailyQuests = 650, FlyCollected = 700,
           EnergyBooster = 800, TimeSpeedBooster = 801, GoldResource = 1000, GemResource = 1001,
           TicketResource = 1002, GoldCollectedResource = 1004, MeatResource = 1010);

using HudElementTypeComparer = engine::EnumComparer<HudElementType>;

}  // namespace game
