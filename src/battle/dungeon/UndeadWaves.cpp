/*
 * Gathers the sheet's rows into one wave per level and fight, then indexes the waves.
 */
#include "battle/dungeon/UndeadWaves.h"

#include "flow/data/ParsingHelper.h"

namespace game {

int UndeadWave::TotalUnitsCount() const {
  int total = 0;
  for (const EnemyWaveSpawnData& group : Spawns) {
    for (const EnemyUnitsSpawnItem& item : group.Units) total += item.Count;
  }
  return total;
}

void UndeadWaves::ReadRow(const Sheet::Row& row) {
  const DungeonDifficulty step{row.Read("Level", ParsingHelper::ParseInt),
                               row.Read("Fight", ParsingHelper::ParseInt)};
  // Only the last wave is compared, so a fight's rows must be adjacent: 1-1, 1-1, 1-2 make two
  // waves.
  if (waves.empty() || waves.back().DungeonDifficulty != step) waves.emplace_back().DungeonDifficulty = step;
  waves.back().ReadRow(row);
}

void UndeadWaves::Init() {
  Waves.Clear();
  for (const UndeadWave& wave : waves) Waves.Add(wave.DungeonDifficulty, &wave);
}

}  // namespace game
