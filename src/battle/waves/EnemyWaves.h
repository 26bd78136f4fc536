#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "flow/data/EraId.h"
#include "flow/data/GameConfigData.h"
#include "flow/data/UnitType.h"

namespace game {

struct EnemyUnitsSpawnItem {
  game::UnitType UnitType{};
  int Count = 0;
};

struct EnemyWaveSpawnData {
  /// In seconds of the battle.
  float TimePoint = 0;
  std::vector<EnemyUnitsSpawnItem> Units;
};

/// What the enemy sends in one battle. A spawn point never fires before the one ahead of it in the list.
class EnemyWave : public GameConfigData {
 public:
  /// Adds a spawn point from the columns "TimePoint", "Type1", "Type2" and "Type3".
  void ReadRow(const Sheet::Row& row) override;

  /// The spawn point at `nextIndex` if its time has come, which also advances the index. Otherwise null.
  const EnemyWaveSpawnData* TakeDueSpawn(int& nextIndex, float battleTime) const;

  std::vector<EnemyWaveSpawnData> Spawns;
};

class EraEnemyWave final : public EnemyWave {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "Waves"; }

  game::EraId EraId{};
};

class EnemyWaves final : public GameConfigData {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
  std::string_view ConfigCsvFile() const override { return "Waves"; }

  void Init();

  const EraEnemyWave& operator[](EraId era) const { return *Waves[era]; }

  OrderedMap<EraId, const EraEnemyWave*> Waves;

 private:
  void ReadRow(const Sheet::Row& row) override;

  std::vector<EraEnemyWave> waves;
};

}  // namespace game
