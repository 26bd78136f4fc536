/*
 * Gives code that works through `BaseDungeonData` the undead dungeon's identity, key and sheet,
 * along with its levels.
 */
#pragma once

#include <vector>

#include "battle/dungeon/BaseDungeonData.h"

namespace game {

class UndeadDungeonData final : public BaseDungeonData {
 public:
  STORED_FIELDS_EXTENDING(BaseDungeonData, levels)

  GameConfigTableId TableId() const override { return GameConfigTableId::UndeadDungeon; }
  std::string_view ConfigCsvFile() const override { return "Undead"; }
  game::DungeonType DungeonType() const override { return game::DungeonType::Undead; }
  game::KeyType KeyType() const override { return game::KeyType::UndeadKey; }
  int UnlockTimelineIndex() const override { return 1; }
  // `FinalStep` and the check in `ReadRow` both rest on this count.
  int LevelsCount() const override { return static_cast<int>(levels.size()); }

  void Init() override;
  const UndeadFightData& GetFightData(DungeonDifficulty difficulty) const override;
  // `at` throws for a level past the end and also for level 0, whose index of -1 wraps to a huge
  // unsigned number.
  const UndeadLevelData& GetLevelData(int levelNumber) const override { return levels.at(levelNumber - 1); }

 private:
  void ReadRow(const Sheet::Row& row) override;

  std::vector<UndeadLevelData> levels;
};

}  // namespace game
