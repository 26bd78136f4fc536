/*
 * Keeps the waves of the undead dungeon and finds one by level and fight. ReadRow fills the vector
 * that owns them and Init builds the index over it, so Init must follow the last row and precede
 * the first lookup.
 */
#pragma once

#include "battle/waves/EnemyWaves.h"
#include "flow/data/DungeonDifficulty.h"

namespace game {

/// The undead of one fight.
class UndeadWave final : public EnemyWave {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::UndeadDungeon; }
  std::string_view ConfigCsvFile() const override { return "Waves"; }

  int TotalUnitsCount() const;

  game::DungeonDifficulty DungeonDifficulty;
};

class UndeadWaves final : public GameConfigData {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::UndeadDungeon; }
  std::string_view ConfigCsvFile() const override { return "Waves"; }

  void Init();

  // The difficulty must have a wave, as the entry is dereferenced directly.
  const UndeadWave& operator[](DungeonDifficulty difficulty) const { return *Waves[difficulty]; }

  // Points into `waves`, so growing that vector calls for another Init.
  OrderedMap<DungeonDifficulty, const UndeadWave*, DungeonDifficultyComparer> Waves;

 private:
  void ReadRow(const Sheet::Row& row) override;

  std::vector<UndeadWave> waves;
};

}  // namespace game
