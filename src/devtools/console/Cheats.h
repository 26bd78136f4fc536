#pragma once

#include <vector>

#include "devtools/ua/ICheatsConsole.h"

namespace game {

enum class ResourceType;
enum class TeamId;

/// The shortcuts of the main mode, for the console and the hot keys.
namespace Cheats {

/// The console's buttons, in their order.
std::vector<Cheat> ForConsole();

void AddResource(ResourceType type, double amount);
void Add100Tickets();
void AddWin(int count);
void KillUnits(TeamId team);
/// Does nothing without an active quest.
void SetQuestCount(double count);
/// Both do nothing until a dungeon has been chosen.
void IncrementDungeonDifficulty();
void DecreaseDungeonDifficulty();
void EnterFirstDungeon();

}  // namespace Cheats

}  // namespace game
