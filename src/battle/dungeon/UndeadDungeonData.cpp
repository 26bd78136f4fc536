/*
 * Hands each sheet row to the level it names, and passes a fight lookup down through its level.
 */
#include "battle/dungeon/UndeadDungeonData.h"

#include "flow/data/ParsingHelper.h"

namespace game {

void UndeadDungeonData::ReadRow(const Sheet::Row& row) {
  const int levelNumber = row.Read("Level", ParsingHelper::ParseInt);
  // Rows fill levels that are already stored and never add one. Level 3 goes to index 2.
  if (levelNumber < 1 || levelNumber > LevelsCount()) row.Fail("Level", "the dungeon has no such level");
  levels[levelNumber - 1].ReadRow(row);
}

void UndeadDungeonData::Init() {
  for (UndeadLevelData& level : levels) level.Init();
}

const UndeadFightData& UndeadDungeonData::GetFightData(DungeonDifficulty difficulty) const {
  return GetLevelData(difficulty.LevelNumber).GetFightData(difficulty.FightNumber);
}

}  // namespace game
