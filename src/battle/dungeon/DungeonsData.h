/*
 * Owns the dungeons as a stored list and offers them by type.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/dungeon/BaseDungeonData.h"
#include "flow/data/DataSection.h"

namespace game {

class DungeonsData final : public DataSection {
 public:
  STORED_FIELDS(dungeonDatas)

  /// Also reads each dungeon's sheet.
  void Init() override;

  // Borrowed pointers into `dungeonDatas`, there only after `Init`.
  OrderedMap<DungeonType, const BaseDungeonData*> DungeonSet;

 private:
  std::vector<std::unique_ptr<BaseDungeonData>> dungeonDatas;
};

}  // namespace game
