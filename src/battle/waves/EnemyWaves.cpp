/*
 * Groups the sheet's rows into one wave per era and hands out spawn points in list order.
 */
#include "battle/waves/EnemyWaves.h"

#include "flow/data/ParsingHelper.h"

namespace game {

void EnemyWave::ReadRow(const Sheet::Row& row) {
  EnemyWaveSpawnData& spawn = Spawns.emplace_back();
  spawn.TimePoint = row.Read("TimePoint", ParsingHelper::ParseTimePoint);
  for (UnitType type : {UnitType::Type1, UnitType::Type2, UnitType::Type3}) {
    const int count = row.Read(ToString(type), ParsingHelper::ParseInt);
    if (count > 0) spawn.Units.push_back({type, count});
  }
}

const EnemyWaveSpawnData* EnemyWave::TakeDueSpawn(int& nextIndex, float battleTime) const {
  if (nextIndex >= std::ssize(Spawns) || battleTime < Spawns[nextIndex].TimePoint) return nullptr;
  return &Spawns[nextIndex++];
}

void EnemyWaves::ReadRow(const Sheet::Row& row) {
  const EraId era = row.Read("EraId", ParsingHelper::ParseName<EraId>);
  // Only the last wave is compared, so the rows of one era must stand together.
  if (waves.empty() || waves.back().EraId != era) waves.emplace_back().EraId = era;
  waves.back().ReadRow(row);
}

void EnemyWaves::Init() {
  Waves.Clear();
  // The map points into `waves`, so it must be filled after the last row is read.
  for (const EraEnemyWave& wave : waves) Waves.Add(wave.EraId, &wave);
}

}  // namespace game
