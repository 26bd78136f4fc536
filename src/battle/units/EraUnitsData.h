/*
 * Extends the common unit row with the era read from its `Era` column, and ties the table of such
 * rows to the main config table.
 */
#pragma once

#include "battle/units/UnitsData.h"
#include "flow/data/EraId.h"
#include "flow/data/ParsingHelper.h"

namespace game {

class EraUnitData final : public UnitData {
 public:
  game::EraId Stage() const { return EraId; }
  void ReadStage(const Sheet::Row& row) { EraId = row.Read("Era", ParsingHelper::ParseName<game::EraId>); }

  game::EraId EraId{};
};

/// The units of the main mode.
class EraUnitsData final : public UnitsData<EraUnitData> {
 public:
  GameConfigTableId TableId() const override { return GameConfigTableId::Main; }
};

}  // namespace game
