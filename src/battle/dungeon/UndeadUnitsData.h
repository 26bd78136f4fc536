#pragma once

#include "battle/units/UnitsData.h"
#include "flow/data/ParsingHelper.h"

namespace game {

class DungeonUnitData final : public UnitData {
 public:
  int Stage() const { return DifficultyLevelNumber; }
  void ReadStage(const Sheet::Row& row) {
    DifficultyLevelNumber = row.Read("Level", ParsingHelper::ParseInt);
  }

  int DifficultyLevelNumber = 0;
};

/// The units of both teams in each level of the undead dungeon.
class UndeadUnitsData final : public UnitsData<DungeonUnitData> {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::UndeadDungeon; }

  using UnitsData::Get;
  /// The row for the type and the team of a unit on the field.
  const DungeonUnitData& Get(int difficultyLevelNumber, int unitEntity) const;
};

}  // namespace game
